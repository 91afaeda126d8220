#include "Placement.h"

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

}  // namespace

RuleTable Placement::RulesFor(Version version) { return Versions::Of(version).placement; }

std::optional<Placement::Laying> Placement::Find(RuleTable rules, const Board& board,
                                                 const std::optional<LaidTile>& spinner,
                                                 const LaidTile& target, Tile tile) {
    const int e1 = target.face.first;
    const int e2 = target.face.second;
    const bool endLying = target.face.lying;
    const bool endIsDouble = e1 == e2;
    const bool endIsSpinner = spinner && *spinner == target;
    // The tile's pips, the high one first.
    const int t1 = tile.High();
    const int t2 = tile.Low();
    const bool tileIsDouble = t1 == t2;
    const int column = target.cell.column;
    const int row = target.cell.row;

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
        for (const Rule& rule : rules) {
            if (rule.side != side.side) continue;
            if (!rule.Covers(c, r)) continue;
            if (!Rule::EndHolds(rule.end, endLying, !endLying, endIsDouble, endIsSpinner)) continue;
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
