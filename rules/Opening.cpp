#include "Opening.h"

#include <string>

#include "Game.h"
#include "Record.h"
#include "TileName.h"

namespace dominoes {

namespace {
constexpr int kCentre = 28;

// The highest double among slots 1..9 of a hand scratch, or 0.
int Highest(const Table28<int>& doubles) {
    int best = 0;
    for (int k = 1; k <= 9; ++k) best = doubles[k] > best ? doubles[k] : best;
    return best;
}
}  // namespace

void Opening::SetUpPlayField() {
    Board& board = game_.state.board;
    board.SetColumnWidths();
    board.SetRowHeights();
    game_.state.controls.Show(Control::grdPlayField);
    board.ScrollTo(25, 19);
}

void Opening::ShowBoneYardCount() {
    TableState& s = game_.state;
    s.controls.Show(Control::lblLeft);
    s.controls.SetCaption(Caption::lblLeft, std::to_string(s.BoneYardCount()) + " Left");
}

void Opening::OpenWithHighestDouble() {
    TableState& s = game_.state;
    OpeningScratch& o = s.opening;
    for (int k = 1; k <= 9; ++k) {
        const int p = tile::Number(s.PlayerHand[k]);
        const int c = tile::Number(s.ComputerHand[k]);
        o.playerDoubles[k] = (p % 11 == 0 && p > 0 && p <= 66) ? p : 0;
        o.computerDoubles[k] = (c % 11 == 0 && c > 0 && c <= 66) ? c : 0;
        if (s.PlayerHand[k] == "00.ico") o.playerHoldsDoubleBlank = true;
        if (s.ComputerHand[k] == "00.ico") o.computerHoldsDoubleBlank = true;
    }
    const int playerBest = Highest(o.playerDoubles);
    const int computerBest = Highest(o.computerDoubles);
    int leading = 0;
    if (playerBest > computerBest) {
        o.playerLeads = 1;
        leading = playerBest;
    } else if (computerBest > playerBest) {
        o.computerLeads = 1;
        leading = computerBest;
    } else if (o.playerHoldsDoubleBlank && !o.computerHoldsDoubleBlank) {
        o.playerLeads = 1;
    } else if (o.computerHoldsDoubleBlank && !o.playerHoldsDoubleBlank) {
        o.computerLeads = 1;
    } else {
        game_.view.ShowMessage("There were no double dominoes selected, draw again!", "Sorry!");
        if (s.ComputerTotalScore == 0 && s.PlayerTotalScore == 0) {
            game_.shell.StartNewGame();
        } else {
            game_.shell.RestartForNextMatch();
        }
        return;
    }

    o.openingDouble = leading == 0 ? ShortText("00") : ShortText(std::to_string(leading));
    o.openingTile = o.openingDouble + ".ico";
    const bool endToEnd = s.Checked(Menu::mnuE2E);

    SetUpPlayField();
    s.board.MoveTo(kCentre, kCentre);
    o.horizontalName = o.openingDouble + "h.ico";
    s.board.LayPicture(endToEnd ? o.horizontalName : o.openingTile);

    bool removed = false;
    for (int k = 1; k <= 9 && !removed; ++k) {
        if (s.PlayerHand[k] == o.openingTile) {
            s.PlayerHand[k] = kBlank;
            s.controls.Hide(ControlId::ImgP(k));
            s.controls.SetPlayerPicture(k, ShortText());
            removed = true;
        }
    }
    for (int k = 1; k <= 9 && !removed; ++k) {
        if (s.ComputerHand[k] == o.openingTile) {
            s.ComputerHand[k] = kBlank;
            s.controls.Hide(ControlId::PicC(k));
            s.controls.SetComputerPicture(k, ShortText());
            removed = true;
        }
    }
    const char kind[2] = {endToEnd ? record::kLying : record::kUpright, '\0'};
    s.OpenEnds[1] = record::Make(o.openingDouble + kind, kCentre, kCentre);

    game_.view.ShowMessage(o.playerLeads == 1
                               ? "You drew the highest double, Computer played, it's your turn."
                               : "The Computer drew the highest double, now it's your turn.",
                           "Highest Double Goes First");
    game_.fives.ShowScoreLabels();
    ShowBoneYardCount();

    const bool bigSix = s.Checked(Menu::mnuBigSix);
    if (o.playerLeads == 1) {
        if (bigSix) {
            game_.fives.ComputeEndValues();
            game_.fives.CountPlayerFives();
        }
        s.GamePhase = 1;
        game_.computer.ComputerTurn();
    } else {
        if (bigSix) {
            game_.fives.ComputeEndValues();
            game_.fives.CountComputerFives();
        }
        s.GamePhase = 1;
        s.board.ResetCursor();
    }
}

void Opening::PlayerStartsMatch() {
    game_.view.ShowMessage("Select the domino you want to play by clicking once on the domino.",
                           "Player Starts the Game");
    SetUpPlayField();
}

// Lays the opening tile held in TileInPlay on the centre cell and writes its record: a double
// upright into entry 1, any other tile lying into entry 2, so that entry 1 stays free for the
// first double of the match.
void Opening::LayOpeningTile() {
    TableState& s = game_.state;
    const ShortText& laid = *s.TileInPlay;
    const bool isDouble = tile::IsDouble(laid);
    const char kind[2] = {isDouble ? record::kUpright : record::kLying, '\0'};
    s.OpenEnds[isDouble ? 1 : 2] =
        record::Make(laid.Sub(0, 2) + kind, s.board.Column(), s.board.Row());
    game_.fives.ShowScoreLabels();
    ShowBoneYardCount();
    s.PlayerPassed = 0;
}

void Opening::PlayerOpeningPlay() {
    TableState& s = game_.state;
    s.board.MoveTo(kCentre, kCentre);
    const int k = s.OpeningSlot.value_or(0);
    if (k < 1 || k > 28) return;
    s.controls.Hide(ControlId::ImgP(k));
    s.controls.SetPlayerPicture(k, ShortText());
    if (!tile::IsDouble(s.PlayerHand[k])) s.PlayerHand[k] = tile::HorizontalName(s.PlayerHand[k]);
    s.board.LayPicture(s.PlayerHand[k]);
    s.TileInPlay = s.PlayerHand[k];
    s.PlayerHand[k] = kBlank;
    LayOpeningTile();
    s.GamePhase = 1;
    s.PlayerEndSum = 0;
    game_.fives.ComputeEndValues();
    game_.fives.CountPlayerFives();
    game_.computer.ComputerTurn();
}

void Opening::ComputerOpensMatch() {
    TableState& s = game_.state;
    game_.handOrdering.SortComputerHand();
    SetUpPlayField();
    s.board.MoveTo(kCentre, kCentre);
    ShortText& first = s.ComputerHand[1];
    if (!tile::IsDouble(first)) first = tile::HorizontalName(first);
    s.board.LayPicture(first);
    s.controls.Hide(ControlId::PicC(1));
    s.controls.SetComputerPicture(1, ShortText());
    s.TileInPlay = first;
    LayOpeningTile();
    first = kBlank;
    s.ComputerEndSum = 0;
    game_.fives.ComputeEndValues();
    game_.fives.CountComputerFives();
    s.GamePhase = 1;
    s.board.ResetCursor();
}

}  // namespace dominoes
