#include "TableCheck.h"

#include <array>

#include "Record.h"
#include "TileName.h"

namespace dominoes {

namespace {

// Where a tile was found: the table and its index, for the message.
struct Place {
    const char* table;
    int index;
};

std::string Quoted(const ShortText& text) { return "\"" + text.str() + "\""; }
std::string At(const char* table, int index) {
    return std::string(table) + "(" + std::to_string(index) + ")";
}

// The tile a hand or bone yard entry names: 1..49 for pips (high, low), 0 when the entry is
// no tile name.
int TileKey(const ShortText& name) {
    if (!tile::HoldsTile(name) || tile::FirstPip(name) < tile::SecondPip(name)) return 0;
    if (name.view().substr(2) != ".ico") return 0;
    return 1 + tile::FirstPip(name) * 7 + tile::SecondPip(name);
}

// The tile a record describes, whichever pip was laid first.
int RecordTileKey(const ShortText& rec) {
    const int a = tile::FirstPip(rec);
    const int b = tile::SecondPip(rec);
    return a >= b ? 1 + a * 7 + b : 1 + b * 7 + a;
}

std::string TileOfKey(int key) { return tile::UprightName((key - 1) / 7, (key - 1) % 7).str(); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Seven characters: two pips, the kind, and a cell on the board.
bool IsRecord(const ShortText& rec) {
    if (rec.size() != 7 || !tile::HoldsTile(rec)) return false;
    if (record::Kind(rec) != record::kLying && record::Kind(rec) != record::kUpright) return false;
    for (std::size_t i = 3; i < 7; ++i) {
        if (!IsDigit(rec.at(i))) return false;
    }
    return Board::OnBoard(record::Column(rec), record::Row(rec));
}

// The picture a record calls for: "56h.ico" for "567....", "56.ico" for "568....".
ShortText PictureOf(const ShortText& rec) {
    return record::Kind(rec) == record::kLying ? tile::HorizontalName(rec) : rec.Sub(0, 2) + ".ico";
}

class TileLedger {
public:
    void Add(int key, const char* table, int index) {
        const std::size_t k = static_cast<std::size_t>(key);
        if (count_[k] < kKept) places_[k][static_cast<std::size_t>(count_[k])] = {table, index};
        ++count_[k];
    }

    void Report(std::vector<std::string>& out) const {
        for (int key = 1; key <= 49; ++key) {
            const std::size_t k = static_cast<std::size_t>(key);
            const int a = (key - 1) / 7;
            const int b = (key - 1) % 7;
            if (a < b) continue;
            if (count_[k] == 1) continue;
            if (count_[k] == 0) {
                out.push_back("tile " + TileOfKey(key) + " is lost: in no hand, bone yard entry or record");
                continue;
            }
            std::string where;
            for (int i = 0; i < count_[k] && i < kKept; ++i) {
                const Place& p = places_[k][static_cast<std::size_t>(i)];
                where += (i == 0 ? "" : ", ") + At(p.table, p.index);
            }
            out.push_back("tile " + TileOfKey(key) + " is in " + std::to_string(count_[k]) +
                          " places: " + where);
        }
    }

private:
    static constexpr int kKept = 4;
    std::array<int, 50> count_{};
    std::array<std::array<Place, kKept>, 50> places_{};
};

void CheckTiles(const TableState& s, std::vector<std::string>& out) {
    TileLedger ledger;
    auto entry = [&](const Table28<ShortText>& table, const char* name, int k, const ShortText& free) {
        const ShortText& e = table[k];
        if (e == free) return;
        if (const int key = TileKey(e)) {
            ledger.Add(key, name, k);
        } else {
            out.push_back(At(name, k) + " holds " + Quoted(e) + ", which is neither a tile nor " +
                          Quoted(free));
        }
    };
    for (int k = 1; k <= 28; ++k) entry(s.Player.Hand, "PlayerHand", k, kBlank);
    for (int k = 1; k <= 28; ++k) entry(s.Computer.Hand, "ComputerHand", k, kBlank);
    for (int k = 1; k <= 28; ++k) entry(s.BoneYard, "BoneYard", k, kNA);
    for (int k = 1; k <= 28; ++k) {
        const ShortText& rec = s.OpenEnds[k];
        if (rec == kNA) continue;
        if (IsRecord(rec)) {
            ledger.Add(RecordTileKey(rec), "OpenEnds", k);
        } else {
            out.push_back("OpenEnds(" + std::to_string(k) + ") holds " + Quoted(rec) +
                          ", which is neither a record nor \"NA\"");
        }
    }
    ledger.Report(out);
}

// The filled cells are those the board lists as laid: each is filled, listed once, and has
// exactly one record, which calls for its picture. With `fullScan` every cell of the board is
// counted too, so that no filled cell escapes the list.
void CheckBoard(const TableState& s, bool fullScan, std::vector<std::string>& out) {
    const Board& board = s.board;
    struct Cell {
        bool valid = false;
        int column = 0;
        int row = 0;
    };
    std::array<Cell, 29> cells{};
    for (int i = 1; i <= 28; ++i) {
        const ShortText& rec = s.OpenEnds[i];
        if (!IsRecord(rec)) continue;
        cells[static_cast<std::size_t>(i)] = {true, record::Column(rec), record::Row(rec)};
        if (!board.IsOccupied(record::Column(rec), record::Row(rec))) {
            out.push_back("record " + Quoted(rec) + " at OpenEnds(" + std::to_string(i) +
                          ") names an empty cell");
        }
    }
    std::array<bool, Board::kSize * Board::kSize> listed{};
    for (const Board::Cell& laid : board.LaidCells()) {
        const ShortText key = record::CellKey(laid.column, laid.row);
        if (!board.IsOccupied(laid.column, laid.row)) {
            out.push_back("cell " + key.str() + " is listed as laid but is empty");
            continue;
        }
        bool& seen = listed[static_cast<std::size_t>(laid.row * Board::kSize + laid.column)];
        if (seen) out.push_back("cell " + key.str() + " is listed twice as laid");
        seen = true;
        const ShortText picture = board.PictureAt(laid.column, laid.row);
        const auto cell = [&] { return "cell " + key.str() + " (" + picture.str() + ")"; };
        int records = 0;
        for (int i = 1; i <= 28; ++i) {
            const Cell& at = cells[static_cast<std::size_t>(i)];
            if (!at.valid || at.column != laid.column || at.row != laid.row) continue;
            ++records;
            if (!(PictureOf(s.OpenEnds[i]) == picture)) {
                out.push_back(cell() + " does not match its record " + Quoted(s.OpenEnds[i]) +
                              " at OpenEnds(" + std::to_string(i) + ")");
            }
        }
        if (records != 1) {
            out.push_back(cell() + " has " + std::to_string(records) + " records instead of one");
        }
    }
    if (!fullScan) return;
    for (int row = 0; row < Board::kSize; ++row) {
        for (int column = 0; column < Board::kSize; ++column) {
            if (board.IsOccupied(column, row) &&
                !listed[static_cast<std::size_t>(row * Board::kSize + column)]) {
                out.push_back("cell " + record::CellKey(column, row).str() + " (" +
                              board.PictureAt(column, row).str() + ") is filled but not listed as laid");
            }
        }
    }
}

void CheckPhase(const TableState& s, std::vector<std::string>& out) {
    const bool laid = TableCheck::AnyRecord(s);
    if (!laid && !s.GamePhase) return;
    const int phase = s.GamePhase ? static_cast<int>(*s.GamePhase) : 0;
    if (phase < 1 || phase > 3) {
        out.push_back("GamePhase is " + (s.GamePhase ? std::to_string(phase) : "unset") +
                      " after the first opening");
    } else if (laid && *s.GamePhase != Phase::Playing) {
        out.push_back("GamePhase is " + std::to_string(phase) + " while tiles lie on the board");
    }
}

}  // namespace

bool TableCheck::AnyRecord(const TableState& s) {
    for (int i = 1; i <= 28; ++i) {
        if (!(s.OpenEnds[i] == kNA) && !s.OpenEnds[i].empty()) return true;
    }
    return false;
}

std::vector<std::string> TableCheck::Problems(const TableState& state, bool scanWholeBoard) {
    std::vector<std::string> out;
    CheckTiles(state, out);
    CheckBoard(state, scanWholeBoard, out);
    CheckPhase(state, out);
    return out;
}

}  // namespace dominoes
