#pragma once

#include <array>

#include "Board.h"
#include "Ledger.h"

namespace dominoes {

// The Big Six count: the four arm ends of the layout (left and right along the centre row, up
// and down from the spinner), summed, and scored when the sum is a multiple of five. Queries on
// the board and the ledger.
class FivesCount {
public:
    // Left, right, up, down.
    using Values = std::array<int, 4>;

    static Values EndValues(const Board& board, const Ledger::Entries& ledger);
    // The arm ends as they would be with one more tile laid (its cell still empty on the board).
    // A double laid while no spinner is recorded becomes the spinner.
    static Values EndValuesWith(const Board& board, const Ledger::Entries& ledger,
                                const LaidTile& laid);

    static int Sum(const Values& values) { return values[0] + values[1] + values[2] + values[3]; }
    // The points an end sum scores: a multiple of five up to 35 scores itself, 40 to 50 score
    // 35, anything else nothing.
    static int FivesPoints(int endSum);
};

}  // namespace dominoes
