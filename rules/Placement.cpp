#include "Placement.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "Versions.h"

namespace dominoes {

namespace {
using Rule = PlacementRule;

struct Side {
    Rule::Side side;
    int dc;
    int dr;
    bool usesFirstPip;  // left and above match e1; right and below match e2
};
constexpr Side kSides[4] = {{Rule::Side::Left, -1, 0, true},
                            {Rule::Side::Right, 1, 0, false},
                            {Rule::Side::Above, 0, -1, true},
                            {Rule::Side::Below, 0, 1, false}};

// The rows of a table for each side and each kind of laid tile (lying or not, double or not,
// the spinner or not), in their order.
struct BySide {
    static constexpr std::size_t kKinds = 8;
    const Rule* table = nullptr;
    std::size_t size = 0;
    std::array<std::array<std::array<std::uint8_t, 32>, kKinds>, 4> rows{};
    std::array<std::array<std::uint8_t, kKinds>, 4> count{};
    // For each kind, one bit for each side (in the order of kSides): the sides where some row
    // holds in every cell of the board, and the sides whose rows hold only in cells of their
    // ranges.
    std::array<std::uint8_t, kKinds> everywhere{};
    std::array<std::uint8_t, kKinds> inRanges{};
    // For a version's table: for each laid tile's cell, the sides held only in ranges whose
    // neighbour cell a row holds in, one table for each kind (kinds with the same rows share
    // one); index 0 is none (the rows are tried one by one, as for a test's table).
    using CellSides = std::array<std::uint8_t, Board::kSize * Board::kSize>;
    std::vector<CellSides> tables;
    std::array<std::uint8_t, kKinds> tableOf{};

    static constexpr std::size_t Kind(bool lying, bool isDouble, bool isSpinner) {
        return (lying ? 1u : 0u) | (isDouble ? 2u : 0u) | (isSpinner ? 4u : 0u);
    }

    void Sort(RuleTable rules) {
        table = rules.data();
        size = rules.size();
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            const bool lying = (kind & 1u) != 0;
            for (std::size_t i = 0; i < rules.size() && i < 256; ++i) {
                const Rule& rule = rules[i];
                if (!Rule::EndHolds(rule.end, lying, !lying, (kind & 2u) != 0, (kind & 4u) != 0)) continue;
                const auto side = static_cast<std::size_t>(rule.side);
                std::uint8_t& n = count[side][kind];
                if (n < rows[side][kind].size()) rows[side][kind][n++] = static_cast<std::uint8_t>(i);
                const bool wholeBoard = rule.minColumn <= 0 && rule.maxColumn >= Board::kSize - 1 &&
                                        rule.minRow <= 0 && rule.maxRow >= Board::kSize - 1;
                const auto bit = static_cast<std::uint8_t>(1u << side);
                if (wholeBoard) {
                    everywhere[kind] = static_cast<std::uint8_t>(everywhere[kind] | bit);
                } else {
                    inRanges[kind] = static_cast<std::uint8_t>(inRanges[kind] | bit);
                }
            }
            inRanges[kind] = static_cast<std::uint8_t>(inRanges[kind] & ~everywhere[kind]);
        }
    }

    // The tables of the sides held only in ranges.
    void Tabulate(RuleTable rules) {
        tables.resize(1);
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            if (inRanges[kind] == 0) continue;
            // A kind tried with the same rows as an earlier one has its table.
            std::size_t same = 0;
            while (same < kind && !(tableOf[same] != 0 && SameRows(same, kind))) ++same;
            if (same < kind) {
                tableOf[kind] = tableOf[same];
                continue;
            }
            CellSides& cells = tables.emplace_back();
            for (int r = 0; r < Board::kSize; ++r) {
                for (int c = 0; c < Board::kSize; ++c) {
                    std::uint8_t sides = 0;
                    for (std::size_t side = 0; side < 4; ++side) {
                        if ((inRanges[kind] >> side & 1u) == 0) continue;
                        const int nc = c + (side == 0 ? -1 : side == 1 ? 1 : 0);
                        const int nr = r + (side == 2 ? -1 : side == 3 ? 1 : 0);
                        if (Board::OnBoard(nc, nr) && Holds(rules, side, kind, nc, nr)) {
                            sides = static_cast<std::uint8_t>(sides | 1u << side);
                        }
                    }
                    cells[static_cast<std::size_t>(r * Board::kSize + c)] = sides;
                }
            }
            tableOf[kind] = static_cast<std::uint8_t>(tables.size() - 1);
        }
    }

    bool SameRows(std::size_t a, std::size_t b) const {
        for (std::size_t side = 0; side < 4; ++side) {
            if (count[side][a] != count[side][b] || rows[side][a] != rows[side][b]) return false;
        }
        return inRanges[a] == inRanges[b];
    }

    // Whether a row of `side` holds in the free neighbour cell (c, r) of a laid tile of `kind`.
    bool Holds(RuleTable rules, std::size_t side, std::size_t kind, int c, int r) const {
        if ((everywhere[kind] >> side & 1u) != 0) return true;
        for (std::size_t n = 0; n < count[side][kind]; ++n) {
            if (rules[rows[side][kind][n]].Covers(c, r)) return true;
        }
        return false;
    }
};

// The rows of a table by side and kind: those of the versions are sorted once, when first
// asked for; any other table (a test's) is sorted for the call.
class RowsOf {
public:
    explicit RowsOf(RuleTable rules) {
        static const std::array<BySide, kVersionCount> kKnown = [] {
            std::array<BySide, kVersionCount> known{};
            for (std::size_t i = 0; i < known.size(); ++i) {
                known[i].Sort(Versions::All()[i].placement);
                known[i].Tabulate(Versions::All()[i].placement);
            }
            return known;
        }();
        for (const BySide& known : kKnown) {
            if (known.table == rules.data() && known.size == rules.size()) {
                rows_ = &known;
                return;
            }
        }
        rows_ = &own_.emplace();
        own_->Sort(rules);
    }
    const BySide& operator*() const { return *rows_; }

private:
    std::optional<BySide> own_;
    const BySide* rows_ = nullptr;
};

// The kind of the laid tile a play goes against. The ledger holds one tile a cell: the spinner
// is the target when it lies there.
std::size_t KindOf(const std::optional<LaidTile>& spinner, const LaidTile& target) {
    return BySide::Kind(target.face.lying, target.face.IsDouble(), spinner && spinner->cell == target.cell);
}

}  // namespace

RuleTable Placement::RulesFor(Version version) { return Versions::Of(version).placement; }

namespace {

// The sides of `target` that could take a tile now, one bit for each entry of kSides: those
// whose neighbour cell is on the board and free, and for which some row holds there.
unsigned OpenSideBits(RuleTable rules, const BySide& bySide, const Board& board,
                      const std::optional<LaidTile>& spinner, const LaidTile& target) {
    const std::size_t kind = KindOf(spinner, target);
    const int column = target.cell.column;
    const int row = target.cell.row;
    unsigned sides = bySide.everywhere[kind];
    if (bySide.inRanges[kind] != 0) {
        if (!bySide.tables.empty() && Board::OnBoard(column, row)) {
            sides |= bySide.tables[bySide.tableOf[kind]][static_cast<std::size_t>(row * Board::kSize + column)];
        } else {
            for (std::size_t i = 0; i < std::size(kSides); ++i) {
                const int c = column + kSides[i].dc;
                const int r = row + kSides[i].dr;
                if ((bySide.inRanges[kind] >> i & 1u) != 0 && bySide.Holds(rules, i, kind, c, r)) sides |= 1u << i;
            }
        }
    }
    return board.FreeNeighbours(column, row, sides);
}

// The pips a tile must show to go against one of the open sides: the first pip left and
// above, the second right and below.
unsigned PipsOf(unsigned openSides, const LaidTile& target) {
    unsigned pips = 0;
    if ((openSides & 0b0101u) != 0) pips |= 1u << target.face.first;
    if ((openSides & 0b1010u) != 0) pips |= 1u << target.face.second;
    return pips;
}

}  // namespace

unsigned Placement::OpenPips(RuleTable rules, const Board& board,
                             const std::optional<LaidTile>& spinner, const LaidTile& target) {
    const RowsOf rowsOf(rules);
    return PipsOf(OpenSideBits(rules, *rowsOf, board, spinner, target), target);
}

Placement::LedgerPips Placement::OpenPipsOfLedger(RuleTable rules, const Board& board,
                                                  const Ledger::Entries& ledger) {
    const RowsOf rowsOf(rules);
    LedgerPips pips{};
    for (std::size_t i = 1; i < ledger.size(); ++i) {
        if (const std::optional<LaidTile>& laid = ledger[i]) {
            pips[i] = PipsOf(OpenSideBits(rules, *rowsOf, board, ledger[1], *laid), *laid);
        }
    }
    return pips;
}

int Placement::OpenSides(RuleTable rules, const Board& board,
                         const std::optional<LaidTile>& spinner, const LaidTile& target) {
    const RowsOf rowsOf(rules);
    return std::popcount(OpenSideBits(rules, *rowsOf, board, spinner, target));
}

std::optional<Placement::Laying> Placement::Find(RuleTable rules, const Board& board,
                                                 const std::optional<LaidTile>& spinner,
                                                 const LaidTile& target, Tile tile) {
    const int e1 = target.face.first;
    const int e2 = target.face.second;
    const std::size_t kind = KindOf(spinner, target);
    // The tile's pips, the high one first.
    const int t1 = tile.High();
    const int t2 = tile.Low();
    const bool tileIsDouble = t1 == t2;
    const int column = target.cell.column;
    const int row = target.cell.row;

    const RowsOf rowsOf(rules);
    const BySide& bySide = *rowsOf;
    for (const Side& side : kSides) {
        const int c = column + side.dc;
        const int r = row + side.dr;
        if (!Board::OnBoard(c, r) || board.IsOccupied(c, r)) continue;
        const int sidePip = side.usesFirstPip ? e1 : e2;
        // The matching pip m and the other pip o; t1 is compared first.
        int m = 0;
        int o = 0;
        if (t1 == sidePip) {
            m = t1;
            o = t2;
        } else if (t2 == sidePip) {
            m = t2;
            o = t1;
        } else {
            continue;
        }
        const auto sideIndex = static_cast<std::size_t>(side.side);
        for (std::size_t n = 0; n < bySide.count[sideIndex][kind]; ++n) {
            const Rule& rule = rules[bySide.rows[sideIndex][kind][n]];
            if (!rule.Covers(c, r)) continue;
            if (!Rule::TileHolds(rule.tile, tileIsDouble)) continue;
            const int first = rule.order == Rule::Order::OtherFirst ? o : m;
            const int second = rule.order == Rule::Order::OtherFirst ? m : o;
            return Laying{Board::Cell{c, r},
                          Face{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), rule.lying}};
        }
    }
    return std::nullopt;
}

}  // namespace dominoes
