#pragma once

#include <QObject>
#include <vector>

#include "WindowChoices.h"

class QAction;
class QMenu;

namespace dominoes {

// The sound entries of the Options menu: Sound, checked while the table's sounds are on, and
// Sound Volume, a submenu of radio items from quiet to loud (VolumeLevels). It shows the
// window's options and reports each click of its entries; the options decide.
class SoundMenu : public QObject {
    Q_OBJECT

  public:
    // The entries are added at the end of `options`, after a separator.
    SoundMenu(QMenu* options, QObject* parent);

    void Show(const WindowChoices& choices);
    QAction* SoundAction() const { return sound_; }
    // The entry of a step of the volume; none for a percentage that is no step.
    QAction* VolumeAction(int percent) const;

  signals:
    void soundChosen(bool on);
    void volumeChosen(int percent);

  private:
    QAction* sound_ = nullptr;
    std::vector<QAction*> volumes_;
};

}  // namespace dominoes
