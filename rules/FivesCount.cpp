#include "FivesCount.h"

#include "Record.h"
#include "TileName.h"

namespace dominoes {

namespace {
constexpr int kCentre = Board::kCentre;

enum class Arm { Left, Right, Up, Down };

// The laid tiles as the count sees them: the board and the ledger, with perhaps one more tile.
class Layout {
public:
    Layout(const Board& board, const Ledger::Entries& ledger, const ShortText* extra)
        : board_(board), ledger_(ledger), extra_(extra) {
        if (extra_ != nullptr) extraCell_ = {record::Column(*extra_), record::Row(*extra_)};
    }

    bool Occupied(int column, int row) const {
        return board_.IsOccupied(column, row) ||
               (extra_ != nullptr && extraCell_ == Board::Cell{column, row});
    }
    const ShortText* RecordAt(int column, int row) const {
        if (extra_ != nullptr && extraCell_ == Board::Cell{column, row}) return extra_;
        return Ledger::RecordAt(ledger_, column, row);
    }
    // The spinner: ledger entry 1, or a double about to be laid while entry 1 is free.
    const ShortText* Spinner() const {
        if (!(ledger_[1] == kNA)) return &ledger_[1];
        if (extra_ != nullptr && tile::IsDouble(*extra_)) return extra_;
        return nullptr;
    }

    // The value an arm end shows: both halves of a double, else the half pointing away from
    // the centre (the first pip on the left and up arms, the second on the right and down arms).
    int OuterValue(int column, int row, Arm arm) const {
        const ShortText* rec = RecordAt(column, row);
        if (rec == nullptr || !tile::HoldsTile(*rec)) return 0;
        if (tile::IsDouble(*rec)) return 2 * tile::FirstPip(*rec);
        return arm == Arm::Left || arm == Arm::Up ? tile::FirstPip(*rec) : tile::SecondPip(*rec);
    }

    // The value at the end of the run of laid cells from a start cell in one direction; the
    // walk stops at the edge of the board.
    int ArmEnd(int column, int row, int dc, int dr, Arm arm) const {
        Board::Cell last{column, row};
        while (Occupied(column, row)) {
            last = {column, row};
            column += dc;
            row += dr;
        }
        return OuterValue(last.column, last.row, arm);
    }

    FivesCount::Values Count() const {
        FivesCount::Values values{0, 0, 0, 0};
        const bool leftArm = Occupied(kCentre - 1, kCentre);
        const bool rightArm = Occupied(kCentre + 1, kCentre);
        if (leftArm) values[0] = ArmEnd(kCentre - 1, kCentre, -1, 0, Arm::Left);
        if (rightArm) values[1] = ArmEnd(kCentre + 1, kCentre, 1, 0, Arm::Right);
        if (rightArm && !leftArm) {
            values[0] = OuterValue(kCentre, kCentre, Arm::Left);
        } else if (leftArm && !rightArm) {
            values[1] = OuterValue(kCentre, kCentre, Arm::Right);
        } else if (!leftArm && !rightArm) {
            // The centre tile alone: a double counts once with both halves.
            const ShortText* centre = RecordAt(kCentre, kCentre);
            if (centre != nullptr && tile::HoldsTile(*centre)) {
                if (tile::IsDouble(*centre)) {
                    values[1] = 2 * tile::FirstPip(*centre);
                } else {
                    values[0] = tile::FirstPip(*centre);
                    values[1] = tile::SecondPip(*centre);
                }
            }
        }
        const ShortText* spinner = Spinner();
        if (spinner != nullptr && tile::HoldsTile(*spinner)) {
            const int column = record::Column(*spinner);
            const int row = record::Row(*spinner);
            if (Occupied(column, row - 1)) values[2] = ArmEnd(column, row - 1, 0, -1, Arm::Up);
            if (Occupied(column, row + 1)) values[3] = ArmEnd(column, row + 1, 0, 1, Arm::Down);
        }
        return values;
    }

private:
    const Board& board_;
    const Ledger::Entries& ledger_;
    const ShortText* extra_;
    Board::Cell extraCell_{-1, -1};
};
}  // namespace

FivesCount::Values FivesCount::EndValues(const Board& board, const Ledger::Entries& ledger) {
    return Layout(board, ledger, nullptr).Count();
}

FivesCount::Values FivesCount::EndValuesWith(const Board& board, const Ledger::Entries& ledger,
                                             const ShortText& rec) {
    return Layout(board, ledger, &rec).Count();
}

int FivesCount::FivesPoints(int endSum) {
    if (endSum <= 0 || endSum % 5 != 0) return 0;
    if (endSum <= 35) return endSum;
    if (endSum <= 50) return 35;
    return 0;
}

}  // namespace dominoes
