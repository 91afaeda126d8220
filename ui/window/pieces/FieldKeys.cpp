/*
 * Works out a key's effect purely from its arguments and keeps no state. Arrow and page targets
 * are not held to the board here: Left from column 0 gives column -1.
 */
#include "FieldKeys.h"

#include <array>

namespace dominoes {

std::optional<FieldKeys::Move> FieldKeys::For(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
                                              Board::Cell at, std::optional<Board::Cell> lastLaid,
                                              int pageColumns, int pageRows) {
    static constexpr std::array<std::array<int, 3>, 4> kSteps = {
        {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}}};
    for (const auto& [arrow, across, down] : kSteps) {
        if (key == arrow) return Move{{at.column + across, at.row + down}};
    }
    switch (key) {
        case Qt::Key_Home:
            return Move{lastLaid.value_or(Board::Cell{Board::kSize / 2, Board::kSize / 2})};
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The cursor moves in cells, the view in pages: Page Down from row 5 with pageRows 8
            // gives row 13 and a scroll of 1.
            const int sign = key == Qt::Key_PageUp ? -1 : 1;
            if ((modifiers & Qt::ControlModifier) != 0) {
                return Move{{at.column + sign * pageColumns, at.row}, sign, 0};
            }
            return Move{{at.column, at.row + sign * pageRows}, 0, sign};
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A repeat still returns a move, without the click, so the key counts as taken.
            return Move{at, 0, 0, !autoRepeat};
        default:
            return std::nullopt;
    }
}

}  // namespace dominoes
