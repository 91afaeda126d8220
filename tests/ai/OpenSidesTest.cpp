// The sides the simulator's board opens, worked out at compile time from each version's
// placement rows, against the engine's own placement reading the same rows: for every cell of
// the board, every side and every kind of laid tile (lying or upright, a double or not, the
// spinner or not), the side is open exactly when the placement lays some tile there.

#include <gtest/gtest.h>

#include <string>

#include "LaidBoard.h"
#include "TileTexts.h"
#include "Placement.h"
#include "VersionParam.h"
#include "Versions.h"

namespace dominoes {
namespace {

constexpr int kColumnStep[4] = {-1, 1, 0, 0};
constexpr int kRowStep[4] = {0, 0, -1, 1};

// A board where only one side of the cell (column, row) is free: the other three neighbours
// hold a tile, so the placement can only lay there.
Board OneSideFree(int column, int row, int side) {
    Board board;
    for (int other = 0; other < 4; ++other) {
        if (other == side) continue;
        board.MoveTo(column + kColumnStep[other], row + kRowStep[other]);
        if (board.CellIsEmpty()) board.Lay(F("12h.ico"));
    }
    return board;
}

// Whether the placement lays a double or a tile that is no double, each with the pip the side
// shows, against the laid tile.
bool PlacementLaysThere(RuleTable rows, const Board& board, const LaidTile& laid,
                        bool isSpinner, int side) {
    const int pip = side == 0 || side == 2 ? laid.face.first : laid.face.second;
    const int other = pip == 6 ? 5 : 6;
    const std::optional<LaidTile> spinner = isSpinner ? std::optional<LaidTile>(laid) : std::nullopt;
    for (const Tile tile : {Tile::Of(pip, pip), Tile::Of(pip, other)}) {
        if (Placement::Find(rows, board, spinner, laid, tile)) return true;
    }
    return false;
}

class OpenSidesTest : public ::testing::TestWithParam<VersionInfo> {};

TEST_P(OpenSidesTest, AreThoseWhereThePlacementLaysATile) {
    const VersionInfo& version = GetParam();
    const ai::LaidBoard ledger(version.version);
    int open = 0;
    for (int column = 0; column < Board::kSize; ++column) {
        for (int row = 0; row < Board::kSize; ++row) {
            for (int side = 0; side < 4; ++side) {
                if (!Board::OnBoard(column + kColumnStep[side], row + kRowStep[side])) continue;
                const Board board = OneSideFree(column, row, side);
                for (int kind = 0; kind < 8; ++kind) {
                    const bool lying = (kind & 1) != 0;
                    const bool isDouble = (kind & 2) != 0;
                    const bool isSpinner = (kind & 4) != 0;
                    const LaidTile laid{Face{3, static_cast<std::uint8_t>(isDouble ? 3 : 4), lying},
                                        {column, row}, std::nullopt};
                    ai::LaidTile tile;
                    tile.first = 3;
                    tile.second = isDouble ? 3 : 4;
                    tile.lying = lying;
                    tile.column = static_cast<std::int8_t>(column);
                    tile.row = static_cast<std::int8_t>(row);
                    tile.entry = isSpinner ? 1 : 2;
                    const bool expected =
                        PlacementLaysThere(version.placement, board, laid, isSpinner, side);
                    ASSERT_EQ(ledger.Accepts(tile, side), expected)
                        << version.key << ": laid " << text::Record(laid).view() << (isSpinner ? " (spinner)" : "")
                        << ", side " << side;
                    open += expected ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(open, 0) << "no side ever opens";
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, OpenSidesTest, ::testing::ValuesIn(Versions::All()),
                         testing::VersionParamName());

}  // namespace
}  // namespace dominoes
