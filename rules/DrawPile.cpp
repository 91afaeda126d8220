#include "DrawPile.h"

namespace dominoes {

int DrawPile::TakeBoneYardTile() {
    TableState& s = state_;
    for (int j = 1; j <= 28; ++j) {
        if (!(s.BoneYard[j] == kNA)) {
            s.DrawnTile = s.BoneYard[j];
            return j;
        }
    }
    s.DrawnTile = kNA;
    return 0;
}

DrawPile::Draw DrawPile::DrawFor(Seat seat) {
    TableState& s = state_;
    Controls& c = s.controls;
    const int j = TakeBoneYardTile();
    if (j == 0) return {};
    const bool player = seat == Seat::Player;
    for (int k = 1; k <= 28; ++k) {
        const int control = player ? ControlId::ImgP(k) : ControlId::PicC(k);
        if (c.Visible(control)) continue;
        s.Of(seat).Hand[k] = *s.DrawnTile;
        if (player) {
            c.SetPlayerPicture(k, *s.DrawnTile);
        } else {
            c.SetComputerPicture(k, "back.ico");
        }
        c.Show(control);
        break;
    }
    s.BoneYard[j] = kNA;
    if (!player) s.Computer.Passed = false;
    if (s.BoneYardCount() != 0) return {true, false};
    c.Hide(Control::picDrawPile);
    c.Hide(Control::lblDrawPile);
    c.Hide(Control::lblLeft);
    c.Show(Control::cmdPass);
    return {true, true};
}

void DrawPile::WriteCount(Seat seat) {
    // "12 Left" for ten or more; below ten the player's count reads " 7  Left", the
    // computer's "7  Left".
    const int left = state_.BoneYardCount();
    const TextId id = left >= 10                ? TextId::LeftCount
                      : seat == Seat::Player    ? TextId::LeftFewAfterPlayerDraw
                                                : TextId::LeftFewAfterComputerDraw;
    state_.controls.SetCaption(Caption::lblLeft, Text{id, left});
}

}  // namespace dominoes
