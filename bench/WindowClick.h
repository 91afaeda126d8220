#pragma once

#include "Click.h"
#include "Game.h"

namespace dominoes {
class WindowView;
}

namespace dominoes::bench {

// The click sent through the table window as its control reports it, then the window painted;
// false when the control is not shown.
bool ThroughWindow(WindowView& view, const Game& game, const Click& click);

}  // namespace dominoes::bench
