#include "Placement.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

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
            }
        }
    }
};

// The rows of a table by side and kind: those of the versions are sorted once, when first
// asked for; any other table (a test's) is sorted for the call.
class RowsOf {
public:
    explicit RowsOf(RuleTable rules) {
        static const std::array<BySide, kVersionCount> kKnown = [] {
            std::array<BySide, kVersionCount> known{};
            for (std::size_t i = 0; i < known.size(); ++i) known[i].Sort(Versions::All()[i].placement);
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

// Whether the free neighbour of `target` on `side` can take a tile: some row holds there.
bool SideOpen(RuleTable rules, const BySide& bySide, const Board& board, std::size_t kind,
              const LaidTile& target, const Side& side) {
    const int c = target.cell.column + side.dc;
    const int r = target.cell.row + side.dr;
    if (!Board::OnBoard(c, r) || board.IsOccupied(c, r)) return false;
    const auto sideIndex = static_cast<std::size_t>(side.side);
    for (std::size_t n = 0; n < bySide.count[sideIndex][kind]; ++n) {
        if (rules[bySide.rows[sideIndex][kind][n]].Covers(c, r)) return true;
    }
    return false;
}

// The sides of `target` that could take a tile now, one bit for each entry of kSides.
unsigned OpenSideBits(RuleTable rules, const Board& board, const std::optional<LaidTile>& spinner,
                      const LaidTile& target) {
    const std::size_t kind = KindOf(spinner, target);
    const RowsOf rowsOf(rules);
    unsigned open = 0;
    for (std::size_t i = 0; i < std::size(kSides); ++i) {
        if (SideOpen(rules, *rowsOf, board, kind, target, kSides[i])) open |= 1u << i;
    }
    return open;
}

}  // namespace

unsigned Placement::OpenPips(RuleTable rules, const Board& board,
                             const std::optional<LaidTile>& spinner, const LaidTile& target) {
    const unsigned open = OpenSideBits(rules, board, spinner, target);
    unsigned pips = 0;
    for (std::size_t i = 0; i < std::size(kSides); ++i) {
        if ((open >> i & 1u) != 0) pips |= 1u << (kSides[i].usesFirstPip ? target.face.first : target.face.second);
    }
    return pips;
}

int Placement::OpenSides(RuleTable rules, const Board& board,
                         const std::optional<LaidTile>& spinner, const LaidTile& target) {
    return std::popcount(OpenSideBits(rules, board, spinner, target));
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
