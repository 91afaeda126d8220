#pragma once

#include <QObject>
#include <QString>

#include "table/WindowChoices.h"

namespace dominoes {

class TableWindow;
class TilePictures;
class WindowLifecycle;

// The window's own options in force (WindowChoices), held here once. They outlive every table
// window: each new one shows them as check marks (ShowOn) and its menus change them (Connect).
// Putting options in force does what each needs beyond being shown: a tile still travelling
// lands at once when moves are no longer animated, the tiles are drawn again for high
// contrast or a new table style, and a new language is spoken at once. Every change emits changed(), after which
// the table is to be shown again; one chosen by the player from a menu emits chosen() too, so
// that it can be kept.
class WindowOptions : public QObject {
    Q_OBJECT

public:
    // `pictures` draw the tiles in high contrast; `windows` hold the table window up.
    WindowOptions(TilePictures& pictures, const WindowLifecycle& windows,
                  QObject* parent = nullptr);

    const WindowChoices& Choices() const { return choices_; }
    // Every option at once. A language that is not one of ours stands for the system's; a
    // volume is brought to its nearest step.
    void Choose(const WindowChoices& choices);
    // One option, the others as they are: Change(&WindowChoices::zoom, 150).
    template <typename T, typename V>
    void Change(T WindowChoices::*option, V value) {
        WindowChoices changed = choices_;
        changed.*option = T(std::move(value));
        Choose(changed);
    }
    // The language spoken, which the system's language decides when none is chosen.
    QString Language() const;

    // The options as a table window shows them.
    void ShowOn(TableWindow& table) const;
    // The option menus of a table window change these options.
    void Connect(TableWindow& table);

signals:
    // The language spoken changed: the windows are to be made again in it. Comes before changed().
    void languageSpoken();
    // An option was set.
    void changed();
    // An option was chosen by the player.
    void chosen();

private:
    template <typename T, typename V>
    void ChooseFromMenu(T WindowChoices::*option, V value) {
        Change(option, std::move(value));
        emit chosen();
    }

    TilePictures& pictures_;
    const WindowLifecycle& windows_;
    WindowChoices choices_;
    // The language of the choices has been put in force once.
    bool languageInstalled_ = false;
};

}  // namespace dominoes
