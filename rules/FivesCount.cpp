#include "FivesCount.h"

#include <string>

#include "Game.h"
#include "Record.h"
#include "TileName.h"

namespace dominoes {

namespace {
constexpr int kCentre = 28;

enum class Arm { Left, Right, Up, Down };

// The record of a cell: the first ledger entry whose cell key names it.
const ShortText* RecordAt(const TableState& s, int column, int row) {
    const ShortText key = record::CellKey(column, row);
    for (int i = 1; i <= 28; ++i) {
        if (!(s.OpenEnds[i] == kNA) && record::HasKey(s.OpenEnds[i], key)) return &s.OpenEnds[i];
    }
    return nullptr;
}

// The value an arm end shows: both halves of a double, else the half pointing away from the
// centre (the first pip on the left and up arms, the second on the right and down arms).
int OuterValue(const TableState& s, int column, int row, Arm arm) {
    const ShortText* rec = RecordAt(s, column, row);
    if (rec == nullptr || !tile::HoldsTile(*rec)) return 0;
    if (tile::IsDouble(*rec)) return 2 * tile::FirstPip(*rec);
    return arm == Arm::Left || arm == Arm::Up ? tile::FirstPip(*rec) : tile::SecondPip(*rec);
}

// Walks from a start cell in one direction while the cells are occupied; the walk stops at the
// edge of the board. Leaves the cursor on the last cell examined; returns the last occupied one.
Board::Cell WalkArm(Board& board, int column, int row, int dc, int dr) {
    Board::Cell last{column, row};
    board.MoveTo(column, row);
    while (board.CellIsOccupied()) {
        last = Board::Cell{board.Column(), board.Row()};
        board.MoveTo(board.Column() + dc, board.Row() + dr);
    }
    return last;
}
}  // namespace

void FivesCount::ShowScoreLabels() {
    TableState& s = game_.state;
    for (Control c : {Control::lblMatch, Control::lblCompMS, Control::lblCMS, Control::lblYourMS,
                      Control::lblYMS, Control::lblTotal, Control::lblCompTS, Control::lblCTS,
                      Control::lblYourTS, Control::lblYTS}) {
        s.controls.Show(c);
    }
    game_.score.ShowMatchAndTotals();
}

void FivesCount::ComputeEndValues() {
    TableState& s = game_.state;
    Board& board = s.board;
    int values[4] = {0, 0, 0, 0};

    const bool leftArm = board.IsOccupied(kCentre - 1, kCentre);
    const bool rightArm = board.IsOccupied(kCentre + 1, kCentre);
    if (leftArm) {
        const Board::Cell end = WalkArm(board, kCentre - 1, kCentre, -1, 0);
        values[0] = OuterValue(s, end.column, end.row, Arm::Left);
    }
    if (rightArm) {
        const Board::Cell end = WalkArm(board, kCentre + 1, kCentre, 1, 0);
        values[1] = OuterValue(s, end.column, end.row, Arm::Right);
    }
    if (rightArm && !leftArm) {
        values[0] = OuterValue(s, kCentre, kCentre, Arm::Left);
    } else if (leftArm && !rightArm) {
        values[1] = OuterValue(s, kCentre, kCentre, Arm::Right);
    } else if (!leftArm && !rightArm) {
        // The centre tile alone: a double counts once with both halves.
        const ShortText* centre = RecordAt(s, kCentre, kCentre);
        if (centre != nullptr && tile::HoldsTile(*centre)) {
            if (tile::IsDouble(*centre)) {
                values[1] = 2 * tile::FirstPip(*centre);
            } else {
                values[0] = tile::FirstPip(*centre);
                values[1] = tile::SecondPip(*centre);
            }
        }
    }

    const ShortText spinner = s.OpenEnds[1];
    if (!(spinner == kNA) && tile::HoldsTile(spinner)) {
        const int column = record::Column(spinner);
        const int row = record::Row(spinner);
        if (board.IsOccupied(column, row - 1)) {
            const Board::Cell end = WalkArm(board, column, row - 1, 0, -1);
            values[2] = OuterValue(s, end.column, end.row, Arm::Up);
        }
        if (board.IsOccupied(column, row + 1)) {
            const Board::Cell end = WalkArm(board, column, row + 1, 0, 1);
            values[3] = OuterValue(s, end.column, end.row, Arm::Down);
        }
    }
    s.EndValue1 = values[0];
    s.EndValue2 = values[1];
    s.EndValue3 = values[2];
    s.EndValue4 = values[3];
}

int FivesCount::FivesPoints(int endSum) {
    if (endSum <= 0 || endSum % 5 != 0) return 0;
    if (endSum <= 35) return endSum;
    if (endSum <= 50) return 35;
    return 0;
}

int FivesCount::EndSum() const {
    const TableState& s = game_.state;
    return s.EndValue1.value_or(0) + s.EndValue2.value_or(0) + s.EndValue3.value_or(0) +
           s.EndValue4.value_or(0);
}

void FivesCount::CountPlayerFives() {
    TableState& s = game_.state;
    s.PlayerEndSum = EndSum();
    const int points = FivesPoints(*s.PlayerEndSum);
    if (points == 0) return;
    s.PlayerCountPoints = s.PlayerCountPoints.value_or(0) + points;
    s.controls.SetCaption(Caption::lblYMS, std::to_string(*s.PlayerCountPoints));
}

void FivesCount::CountComputerFives() {
    TableState& s = game_.state;
    s.ComputerEndSum = EndSum();
    const int points = FivesPoints(*s.ComputerEndSum);
    if (points == 0) return;
    s.ComputerCountPoints = s.ComputerCountPoints.value_or(0) + points;
    s.controls.SetCaption(Caption::lblCMS, std::to_string(*s.ComputerCountPoints));
}

}  // namespace dominoes
