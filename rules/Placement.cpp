#include "Placement.h"

#include "Game.h"
#include "Record.h"
#include "TileName.h"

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

bool EndTileHolds(Rule::EndTile condition, char kind, bool isDouble, bool isSpinner) {
    const bool lying = kind == record::kLying;
    const bool upright = kind == record::kUpright;
    switch (condition) {
        case Rule::EndTile::Any: return true;
        case Rule::EndTile::Lying: return lying;
        case Rule::EndTile::Upright: return upright;
        case Rule::EndTile::LyingDouble: return lying && isDouble;
        case Rule::EndTile::UprightDouble: return upright && isDouble;
        case Rule::EndTile::LyingNotDouble: return lying && !isDouble;
        case Rule::EndTile::UprightNotDouble: return upright && !isDouble;
        case Rule::EndTile::Spinner: return isSpinner;
    }
    return false;
}

bool TileHolds(Rule::Tile condition, bool isDouble) {
    switch (condition) {
        case Rule::Tile::Any: return true;
        case Rule::Tile::Double: return isDouble;
        case Rule::Tile::NotDouble: return !isDouble;
    }
    return false;
}
}  // namespace

void Placement::PlaceChecked() {
    const TableState& s = game_.state;
    if (s.Checked(Menu::mnuClassic)) {
        PlaceClassic();
    } else if (s.Checked(Menu::mnuBigSix)) {
        PlaceBigSix();
    } else {
        PlaceEndToEnd();
    }
}

void Placement::Place(RuleTable rules) {
    TableState& s = game_.state;
    Board& board = s.board;
    s.PlayResult = 0;
    if (!s.TargetEnd || !s.TileInPlay) return;
    const ShortText end = *s.TargetEnd;
    const ShortText laid = *s.TileInPlay;
    if (!tile::HoldsTile(end) || !tile::HoldsTile(laid)) return;

    const char e1 = end.at(0);
    const char e2 = end.at(1);
    const char kind = record::Kind(end);
    const bool endIsDouble = e1 == e2;
    const bool endIsSpinner = end == s.OpenEnds[1];
    const char t1 = laid.at(0);
    const char t2 = laid.at(1);
    const bool tileIsDouble = t1 == t2;
    const int column = record::Column(end);
    const int row = record::Row(end);

    board.MoveTo(column, row);
    for (const Side& side : kSides) {
        const int c = column + side.dc;
        const int r = row + side.dr;
        board.MoveTo(c, r);
        if (!board.CellIsEmpty()) continue;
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
            if (c < rule.minColumn || c > rule.maxColumn || r < rule.minRow || r > rule.maxRow) {
                continue;
            }
            if (!EndTileHolds(rule.end, kind, endIsDouble, endIsSpinner)) continue;
            if (!TileHolds(rule.tile, tileIsDouble)) continue;
            const char first = rule.order == Rule::Order::OtherFirst ? o : m;
            const char second = rule.order == Rule::Order::OtherFirst ? m : o;
            const char digits[4] = {first, second,
                                    rule.lying ? record::kLying : record::kUpright, '\0'};
            const ShortText pips = ShortText(digits).Sub(0, 2);
            board.LayPicture(pips + (rule.lying ? "h.ico" : ".ico"));
            s.TileInPlay = ShortText(digits);
            s.PlayResult = 1;
            return;
        }
    }
}

}  // namespace dominoes
