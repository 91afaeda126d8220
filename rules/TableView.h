#pragma once

#include <string_view>

#include "GameEvents.h"
#include "Text.h"

namespace dominoes {

// What the game needs from the outside world. The window version and the script mode are two
// implementations; tests have a third. Control visibility, pictures and captions live in the
// table state: a view mirrors them whenever it paints, and at the latest before a message box.
// Besides the message boxes it hears the game's events (GameListener).
class TableView : public GameListener {
public:
    // A modal message box with an OK button only; returns when it has been answered.
    virtual void ShowMessage(const Message& message) = 0;

    // Rebuild of the table window, in this order: the old table window is closed, the
    // interstitial window is shown, the new table window is created and loaded, and once the
    // options have been restored the interstitial is hidden again.
    virtual void CloseTableWindow() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void TableWindowLoaded() = 0;
    virtual void HideInterstitial() = 0;

    // Controls changed and must be drawn now, not at the end of the click.
    virtual void RepaintNow() = 0;

    // The help, opened at a keyword ("Contents").
    virtual void ShowHelp(std::string_view keyword) = 0;

    // Exit was chosen: all windows close and the program ends. The game does nothing after it.
    virtual void ExitProgram() = 0;
};

}  // namespace dominoes
