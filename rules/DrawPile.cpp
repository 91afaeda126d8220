#include "DrawPile.h"

namespace dominoes {

int DrawPile::TakeBoneYardTile() {
    TableState& s = state_;
    for (int j = 1; j <= 28; ++j) {
        if (const std::optional<Tile>& tile = s.BoneYard[static_cast<std::size_t>(j)]) {
            s.DrawnTile = DrawNote::Of(*tile);
            return j;
        }
    }
    s.DrawnTile = DrawNote::NoneLeft();
    return 0;
}

DrawPile::Draw DrawPile::DrawFor(Seat seat) {
    TableState& s = state_;
    const int j = TakeBoneYardTile();
    if (j == 0) return {};
    HandTiles& hand = s.Of(seat).Hand;
    for (int k = 1; k <= 28; ++k) {
        std::optional<Tile>& slot = hand[static_cast<std::size_t>(k)];
        if (slot) continue;
        slot = s.DrawnTile->tile;
        break;
    }
    s.BoneYard[static_cast<std::size_t>(j)].reset();
    // A computer seat's draw clears its pass; the player's pass stays until the player lays.
    if (seat != Seat::Player) s.Of(seat).Passed = false;
    // The tile came from the first entry that held one: any left lie after it.
    for (int i = j + 1; i <= 28; ++i) {
        if (s.BoneYard[static_cast<std::size_t>(i)]) return {true, false};
    }
    // The bone yard is empty: its count goes, the pass button takes its place.
    s.CountShown = false;
    return {true, true};
}

void DrawPile::WriteCount(Seat seat) {
    // "12 Left" for ten or more; below ten the player's count reads " 7  Left", the
    // computer's "7  Left".
    const int left = state_.BoneYardCount();
    state_.CountSpacing = left >= 10               ? CountForm::Plain
                          : seat == Seat::Player ? CountForm::AfterPlayerDraw
                                                 : CountForm::AfterComputerDraw;
}

}  // namespace dominoes
