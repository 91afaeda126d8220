#include "FivesCount.h"


namespace dominoes {

namespace {
constexpr int kCentre = Board::kCentre;

enum class Arm { Left, Right, Up, Down };

// The laid tiles as the count sees them: the board and the ledger, with perhaps one more tile.
class Layout {
public:
    Layout(const Board& board, const Ledger::Entries& ledger, const LaidTile* extra)
        : board_(board), ledger_(ledger), extra_(extra) {
        if (extra_ != nullptr) extraCell_ = extra_->cell;
    }

    bool Occupied(int column, int row) const {
        return board_.IsOccupied(column, row) ||
               (extra_ != nullptr && extraCell_ == Board::Cell{column, row});
    }
    // The face laid in a cell, or none. The board shows every laid tile as its ledger entry
    // records it (the loader refuses a table where they differ), so the ledger is not searched.
    std::optional<Face> FaceAt(int column, int row) const {
        if (extra_ != nullptr && extraCell_ == Board::Cell{column, row}) return extra_->face;
        return board_.FaceAt(column, row);
    }
    // The spinner: ledger entry 1, or a double about to be laid while entry 1 is free.
    const LaidTile* Spinner() const {
        if (ledger_[1]) return &*ledger_[1];
        if (extra_ != nullptr && extra_->face.IsDouble()) return extra_;
        return nullptr;
    }

    // The value an arm end shows: both halves of a double, else the half pointing away from
    // the centre (the first pip on the left and up arms, the second on the right and down arms).
    int OuterValue(int column, int row, Arm arm) const {
        const std::optional<Face> laid = FaceAt(column, row);
        if (!laid) return 0;
        const Face& face = *laid;
        if (face.IsDouble()) return 2 * face.first;
        return arm == Arm::Left || arm == Arm::Up ? face.first : face.second;
    }

    // The value at the end of the run of laid cells from a start cell in one direction; the
    // walk stops at the edge of the board. It goes on from `known`, the last cell of the run
    // that the board alone is known to fill (the start itself when none is known).
    int ArmEnd(int column, int row, int dc, int dr, Arm arm) const { return ArmEnd({column, row}, {column, row}, dc, dr, arm); }
    int ArmEnd(Board::Cell start, Board::Cell known, int dc, int dr, Arm arm) const {
        Board::Cell last = start;
        int column = known.column;
        int row = known.row;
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
        // The board keeps where its own runs along the centre row end.
        const int west = board_.WestEnd();
        const int east = board_.EastEnd();
        if (leftArm) {
            values[0] = ArmEnd({kCentre - 1, kCentre}, {west < kCentre ? west : kCentre - 1, kCentre}, -1, 0, Arm::Left);
        }
        if (rightArm) {
            values[1] = ArmEnd({kCentre + 1, kCentre}, {east > kCentre ? east : kCentre + 1, kCentre}, 1, 0, Arm::Right);
        }
        if (rightArm && !leftArm) {
            values[0] = OuterValue(kCentre, kCentre, Arm::Left);
        } else if (leftArm && !rightArm) {
            values[1] = OuterValue(kCentre, kCentre, Arm::Right);
        } else if (!leftArm && !rightArm) {
            // The centre tile alone: a double counts once with both halves.
            if (const std::optional<Face> centre = FaceAt(kCentre, kCentre)) {
                if (centre->IsDouble()) {
                    values[1] = 2 * centre->first;
                } else {
                    values[0] = centre->first;
                    values[1] = centre->second;
                }
            }
        }
        if (const LaidTile* spinner = Spinner()) {
            const int column = spinner->cell.column;
            const int row = spinner->cell.row;
            if (Occupied(column, row - 1)) values[2] = ArmEnd(column, row - 1, 0, -1, Arm::Up);
            if (Occupied(column, row + 1)) values[3] = ArmEnd(column, row + 1, 0, 1, Arm::Down);
        }
        return values;
    }

private:
    const Board& board_;
    const Ledger::Entries& ledger_;
    const LaidTile* extra_;
    Board::Cell extraCell_{-1, -1};
};
}  // namespace

FivesCount::Values FivesCount::EndValues(const Board& board, const Ledger::Entries& ledger) {
    return Layout(board, ledger, nullptr).Count();
}

FivesCount::Values FivesCount::EndValuesWith(const Board& board, const Ledger::Entries& ledger,
                                             const LaidTile& laid) {
    return Layout(board, ledger, &laid).Count();
}

int FivesCount::FivesPoints(int endSum) {
    if (endSum <= 0 || endSum % 5 != 0) return 0;
    if (endSum <= 35) return endSum;
    if (endSum <= 50) return 35;
    return 0;
}

}  // namespace dominoes
