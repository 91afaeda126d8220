#include "ComputerPlayer.h"

#include "Game.h"

namespace dominoes {

namespace {
// A hand tile qualifies for a record when a pip of one equals a pip of the other. Blank slots
// and free entries hold no pip digits and never qualify.
bool SharesPip(const ShortText& hand, const ShortText& rec) {
    const char h1 = hand.at(0);
    const char h2 = hand.at(1);
    const char r1 = rec.at(0);
    const char r2 = rec.at(1);
    if (h1 < '0' || h1 > '6' || r1 < '0' || r1 > '6') return false;
    return h1 == r1 || h1 == r2 || h2 == r1 || h2 == r2;
}
}  // namespace

void ComputerPlayer::ComputerTurn() {
    TableState& s = game_.state;
    s.TileInPlay = kBlank;
    s.PlayResult = 0;
    for (;;) {
        if (s.Checked(Menu::mnuExpert)) game_.handOrdering.SortComputerHand();
        if (SearchAndPlay()) return;
        if (s.controls.Visible(Control::cmdPass)) {
            s.ComputerPassed = 1;
        } else {
            const int before = s.BoneYardCount();
            game_.drawPile.ComputerDraw();
            // Nothing left to draw although the pass button is hidden: pass rather than loop.
            if (before == 0) s.ComputerPassed = 1;
        }
        if (s.ComputerPassed == 1) {
            game_.view.ShowMessage("Computer Must Pass!", "Can't Play");
            s.board.ResetCursor();
            return;
        }
    }
}

// One slot-major search: the first slot whose tile the placement accepts against a record,
// records tried in ledger order. Returns true when a tile was laid.
bool ComputerPlayer::SearchAndPlay() {
    TableState& s = game_.state;
    for (int k = 1; k <= 28; ++k) {
        const ShortText hand = s.ComputerHand[k];
        for (int i = 1; i <= 28; ++i) {
            const ShortText& rec = s.OpenEnds[i];
            s.ChosenCell = rec;
            if (!SharesPip(hand, rec)) continue;
            s.TileInPlay = hand;
            s.TargetEnd = rec;
            game_.placement.PlaceChecked();
            if (s.PlayResult == 1) {
                s.ComputerHand[k] = kBlank;
                s.controls.Hide(ControlId::PicC(k));
                s.controls.SetComputerPicture(k, ShortText());
                AfterComputerPlay();
                s.ComputerPassed = 0;
                s.board.ResetCursor();
                return true;
            }
        }
    }
    return false;
}

void ComputerPlayer::AfterComputerPlay() {
    TableState& s = game_.state;
    game_.playerTurn.AddOpenEndRecord();
    if (s.Checked(Menu::mnuBigSix)) {
        s.ComputerEndSum = 0;
        game_.fives.ComputeEndValues();
        game_.fives.CountComputerFives();
    }
    for (int k = 1; k <= 28; ++k) {
        if (s.controls.Visible(ControlId::PicC(k))) {
            s.board.ResetCursor();
            return;
        }
    }
    s.GamePhase = s.Checked(Menu::mnuBigSix) ? 3 : 1;
    game_.matchEnd.EndMatchComputerOut();
}

}  // namespace dominoes
