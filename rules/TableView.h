#pragma once

#include <string_view>

#include "GameEvents.h"
#include "TableState.h"
#include "Text.h"

namespace dominoes {

// What a click's outcome asks of the outside world, step by step (Outcome::Tell). The window
// version and the script mode are two implementations; tests have a third. The game never
// calls a view while it answers a click: the view hears of the click once its whole answer has
// run, and shows it in the order it happened. Besides the message boxes it hears the game's
// events (GameListener).
class TableView : public GameListener {
public:
    // The table as it stood when the next step was due (only where the outcome kept it).
    virtual void ShowTable(const TableState& /*table*/) {}

    // A modal message box with an OK button only; returns when it has been answered.
    virtual void ShowMessage(const Message& message) = 0;

    // Rebuild of the table window, in this order: the old table window is closed, the
    // interstitial window is shown, the new table window is created and loaded, and once the
    // options have been restored the interstitial is hidden again.
    virtual void CloseTableWindow() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void TableWindowLoaded() = 0;
    virtual void HideInterstitial() = 0;

    // The help, opened at a keyword ("Contents").
    virtual void ShowHelp(std::string_view keyword) = 0;

    // Exit was chosen: all windows close and the program ends. Nothing after it is shown.
    virtual void ExitProgram() = 0;
    // Who hears the game's events, in their place among the steps: the view itself, or the
    // listeners it stands for.
    virtual GameListener& Listener() { return *this; }
};

}  // namespace dominoes
