#include "DrawPile.h"

#include <string>

#include "Game.h"

namespace dominoes {

int DrawPile::TakeBoneYardTile() {
    TableState& s = game_.state;
    for (int j = 1; j <= 28; ++j) {
        if (!(s.BoneYard[j] == kNA)) {
            s.DrawnTile = s.BoneYard[j];
            return j;
        }
    }
    s.DrawnTile = kNA;
    return 0;
}

void DrawPile::ExhaustIfEmpty(int left, const char* message) {
    Controls& c = game_.state.controls;
    if (left != 0) return;
    c.Hide(Control::picDrawPile);
    c.Hide(Control::lblDrawPile);
    c.Hide(Control::lblLeft);
    c.Show(Control::cmdPass);
    game_.view.ShowMessage(message, "Draw Pile Is Empty");
}

void DrawPile::PlayerDraw() {
    TableState& s = game_.state;
    Controls& c = s.controls;
    const int j = TakeBoneYardTile();
    if (j == 0) return;
    for (int k = 1; k <= 28; ++k) {
        if (!c.Visible(ControlId::ImgP(k))) {
            s.PlayerHand[k] = *s.DrawnTile;
            c.SetPlayerPicture(k, *s.DrawnTile);
            c.Show(ControlId::ImgP(k));
            break;
        }
    }
    s.BoneYard[j] = kNA;
    const int left = s.BoneYardCount();
    ExhaustIfEmpty(left, "All dominoes have been drawn!");
    // The player's count: "12 Left", and below ten " 7  Left".
    const std::string digits = std::to_string(left);
    c.SetCaption(Caption::lblLeft, left >= 10 ? digits + " Left" : " " + digits + "  Left");
}

void DrawPile::ComputerDraw() {
    TableState& s = game_.state;
    Controls& c = s.controls;
    const int j = TakeBoneYardTile();
    if (j == 0) return;
    for (int k = 1; k <= 28; ++k) {
        if (!c.Visible(ControlId::PicC(k))) {
            s.ComputerHand[k] = *s.DrawnTile;
            c.SetComputerPicture(k, "back.ico");
            c.Show(ControlId::PicC(k));
            break;
        }
    }
    s.BoneYard[j] = kNA;
    s.ComputerPassed = 0;
    const int left = s.BoneYardCount();
    ExhaustIfEmpty(left, "Computer Drew Last Domino!");
    // The computer's count has no leading blank: "12 Left", "7  Left".
    const std::string digits = std::to_string(left);
    c.SetCaption(Caption::lblLeft, digits + (left >= 10 ? " Left" : "  Left"));
}

void DrawPile::PlayerPass() {
    TableState& s = game_.state;
    s.PlayerPassed = 1;
    if (s.ComputerPassed == 1) {
        game_.matchEnd.RevealComputerHand();
        game_.matchEnd.EndBlockedMatch();
    } else {
        game_.computer.ComputerTurn();
    }
}

}  // namespace dominoes
