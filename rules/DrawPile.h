#pragma once

#include "TableState.h"

namespace dominoes {

// The bone yard: the draws of both sides (the lowest entry still holding a tile goes to the
// first free slot of the hand), its count under the bone yard picture, and the pass button
// shown in its place once it is empty.
class DrawPile {
public:
    explicit DrawPile(TableState& state) : state_(state) {}

    // The index of the entry taken, or 0 when none was left (the drawn tile is then noted as none left).
    int TakeBoneYardTile();
    // One tile into the seat's hand; true when it was the last tile, so the bone yard has just
    // been hidden and the pass button shown. Nothing happens when the bone yard is empty.
    struct Draw {
        bool drew = false;
        bool emptied = false;
    };
    Draw DrawFor(Seat seat);
    // The count under the bone yard after a draw of `seat`, in that side's spacing.
    void WriteCount(Seat seat);

private:
    TableState& state_;
};

}  // namespace dominoes
