#pragma once

#include "PlacementRule.h"

namespace dominoes {

class Game;

// Lays TileInPlay against the laid tile of TargetEnd on the first side that a rule table
// allows, in the order left, right, above, below. On success PlayResult is 1, the cursor is on
// the new tile and TileInPlay holds its pips as laid and its kind. On failure PlayResult is 0,
// the board and TileInPlay are unchanged and the cursor is on the cell below the end tile.
class Placement {
public:
    explicit Placement(Game& game) : game_(game) {}

    // The placement of the version checked now.
    void PlaceChecked();
    void PlaceClassic() { Place(ClassicRules()); }
    void PlaceBigSix() { Place(BigSixRules()); }
    void PlaceEndToEnd() { Place(EndToEndRules()); }

    void Place(RuleTable rules);

private:
    Game& game_;
};

}  // namespace dominoes
