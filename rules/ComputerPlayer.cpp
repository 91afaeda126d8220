#include "ComputerPlayer.h"

#include <array>
#include <cstdint>

#include "Game.h"

namespace dominoes {

namespace {
// The pips a tile name or record shows, one bit each; none for blank slots and free entries.
unsigned PipMask(const ShortText& name) {
    const char p1 = name.at(0);
    const char p2 = name.at(1);
    if (p1 < '0' || p1 > '6' || p2 < '0' || p2 > '6') return 0;
    return (1u << (p1 - '0')) | (1u << (p2 - '0'));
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
// records tried in ledger order. A hand tile qualifies for a record when they share a pip.
// Returns true when a tile was laid.
bool ComputerPlayer::SearchAndPlay() {
    TableState& s = game_.state;
    // The records that show pips, in ledger order, read once for the whole search.
    std::array<std::uint8_t, 28> entry{};
    std::array<unsigned, 28> pips{};
    int count = 0;
    for (int i = 1; i <= 28; ++i) {
        const unsigned mask = PipMask(s.OpenEnds[i]);
        if (mask == 0) continue;
        entry[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(i);
        pips[static_cast<std::size_t>(count)] = mask;
        ++count;
    }
    for (int k = 1; k <= 28; ++k) {
        const unsigned handPips = PipMask(s.ComputerHand[k]);
        if (handPips == 0) continue;
        for (int j = 0; j < count; ++j) {
            if ((handPips & pips[static_cast<std::size_t>(j)]) == 0) continue;
            const ShortText& rec = s.OpenEnds[entry[static_cast<std::size_t>(j)]];
            s.ChosenCell = rec;
            s.TileInPlay = s.ComputerHand[k];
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
    // The search has looked at every entry: the last one is the cell it looked at last.
    s.ChosenCell = s.OpenEnds[28];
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
