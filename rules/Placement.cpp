#include "Placement.h"

#include "Record.h"
#include "TileName.h"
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
                                                 const ShortText& spinner,
                                                 const ShortText& target, const ShortText& tile) {
    if (!tile::HoldsTile(target) || !tile::HoldsTile(tile)) return std::nullopt;
    const char e1 = target.at(0);
    const char e2 = target.at(1);
    const char kind = record::Kind(target);
    const bool endLying = kind == record::kLying;
    const bool endUpright = kind == record::kUpright;
    const bool endIsDouble = e1 == e2;
    const bool endIsSpinner = target == spinner;
    const char t1 = tile.at(0);
    const char t2 = tile.at(1);
    const bool tileIsDouble = t1 == t2;
    const int column = record::Column(target);
    const int row = record::Row(target);

    for (const Side& side : kSides) {
        const int c = column + side.dc;
        const int r = row + side.dr;
        if (!Board::OnBoard(c, r) || board.IsOccupied(c, r)) continue;
        const char sidePip = side.usesFirstPip ? e1 : e2;
        // The matching pip m and the other pip o; t1 is compared first.
        char m = 0;
        char o = 0;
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
            if (!Rule::EndHolds(rule.end, endLying, endUpright, endIsDouble, endIsSpinner)) {
                continue;
            }
            if (!Rule::TileHolds(rule.tile, tileIsDouble)) continue;
            const char first = rule.order == Rule::Order::OtherFirst ? o : m;
            const char second = rule.order == Rule::Order::OtherFirst ? m : o;
            const char digits[4] = {first, second,
                                    rule.lying ? record::kLying : record::kUpright, '\0'};
            const ShortText laid(digits);
            return Laying{Board::Cell{c, r}, laid,
                          laid.Sub(0, 2) + (rule.lying ? "h.ico" : ".ico")};
        }
    }
    return std::nullopt;
}

}  // namespace dominoes
