#include "PlayerTurn.h"

#include "Game.h"
#include "Record.h"
#include "TileName.h"

namespace dominoes {

void PlayerTurn::ClickHandSlot(int k) {
    TableState& s = game_.state;
    // While face-down tiles are still shown the hands are being picked: a hand click does
    // nothing (it would otherwise lay a tile on the hidden board).
    if (game_.deal.Picking()) return;
    if (k >= 10) {
        PlayFromHand(k);
    } else if (s.GamePhase == 1) {
        PlayFromHand(k);
    } else if (s.GamePhase == 2) {
        s.OpeningSlot = k;
        game_.opening.PlayerOpeningPlay();
    }
}

void PlayerTurn::PlayFromHand(int k) {
    TableState& s = game_.state;
    Board& board = s.board;
    if (s.SpotChosen != 1) {
        game_.view.ShowMessage("Click on the area first, then the domino.", "Reminder");
        board.ResetCursor();
        return;
    }
    s.SpotChosen = 0;
    game_.spots.AdjustSpot();
    s.ChosenCell = record::CellKey(board.Column(), board.Row());
    bool found = false;
    for (int i = 1; i <= 28; ++i) {
        if (!(s.OpenEnds[i] == kNA) && record::HasKey(s.OpenEnds[i], *s.ChosenCell)) {
            s.TargetEnd = s.OpenEnds[i];
            found = true;
            break;
        }
    }
    // A tile is never laid against a tile the player did not choose: when the chosen cell no
    // longer touches a laid tile (the computer's turn moved the cursor away), the play is
    // refused before anything is taken into play.
    if (found) {
        s.TileInPlay = s.PlayerHand[k];
        game_.placement.PlaceChecked();
    }
    if (found && s.PlayResult == 1) {
        s.PlayerHand[k] = kBlank;
        s.controls.Hide(ControlId::ImgP(k));
        s.controls.SetPlayerPicture(k, ShortText());
        AfterPlayerPlay();
    } else {
        game_.view.ShowMessage("Select a domino that can be played or go to the Draw Pile.",
                               "Domino Can't Be Played");
    }
}

void PlayerTurn::AfterPlayerPlay() {
    TableState& s = game_.state;
    AddOpenEndRecord();
    if (s.Checked(Menu::mnuBigSix)) {
        s.PlayerEndSum = 0;
        game_.fives.ComputeEndValues();
        game_.fives.CountPlayerFives();
    }
    s.PlayerPassed = 0;
    for (int k = 1; k <= 28; ++k) {
        if (s.controls.Visible(ControlId::ImgP(k))) {
            game_.computer.ComputerTurn();
            return;
        }
    }
    s.GamePhase = s.Checked(Menu::mnuBigSix) ? 2 : 1;
    game_.matchEnd.RevealComputerHand();
    game_.matchEnd.EndMatchPlayerOut();
}

void PlayerTurn::AddOpenEndRecord() {
    TableState& s = game_.state;
    const ShortText laid = s.TileInPlay.value_or(kBlank);
    const bool reserveSpinner = s.Checked(Menu::mnuBigSix) && !s.Checked(Menu::mnuClassic) &&
                                !s.Checked(Menu::mnuE2E);
    const int first = reserveSpinner && !tile::IsDouble(laid) ? 2 : 1;
    const ShortText rec = record::Make(laid, s.board.Column(), s.board.Row());
    for (int i = first; i <= 28; ++i) {
        if (s.OpenEnds[i] == kNA) {
            s.OpenEnds[i] = rec;
            return;
        }
    }
}

}  // namespace dominoes
