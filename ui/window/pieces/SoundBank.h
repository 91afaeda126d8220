#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

#include "SoundPlayer.h"

class QMediaDevices;
class QSoundEffect;

namespace dominoes {

// The table's sounds played on the computer's audio device (Qt Multimedia). Each is read from
// its file (SoundName: "laid.wav") in the first folder that holds it: beside the program, then
// the installed data folder's sounds/ (DataFolders). Nothing of the audio is touched before it
// is prepared or the first sound is asked for; then the device is looked for and the files are
// read in the background, each once. Without a device nothing is read and nothing is heard,
// and no message is shown (AudioHush); the sounds come as soon as a device does. A missing file
// is a silent sound. Playing returns at once: the device plays the sound on its own.
class SoundBank : public QObject, public SoundPlayer {
    Q_OBJECT

  public:
    explicit SoundBank(QObject* parent = nullptr);
    SoundBank(QStringList searchDirs, QObject* parent = nullptr);
    ~SoundBank() override;

    void Play(Sound sound, int volumePercent) override;
    // The device looked for and the sounds read now, ahead of the first sound (once).
    void Prepare() override;

    // The file a sound is read from; empty when no folder holds it.
    QString FileOf(Sound sound) const;
    static QStringList DefaultSearchDirs();
    // Whether an audio device has been found, once the first sound was asked for.
    bool HasDevice() const { return hasDevice_; }

  private:
    // The device looked for again (at the first sound, and whenever the devices change), and
    // the sounds read once there is one.
    void FindDevice();

    QStringList dirs_;
    QMediaDevices* devices_ = nullptr;
    bool hasDevice_ = false;
    std::array<QSoundEffect*, soundgen::SoundName::kCount> effects_{};
};

}  // namespace dominoes
