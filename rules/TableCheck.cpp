#include "TableCheck.h"

#include <array>

#include "Record.h"
#include "TextCatalogue.h"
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

bool Picking(const Controls& c) {
    for (int k = 1; k <= 28; ++k) {
        if (c.Visible(ControlId::PicD(k))) return true;
    }
    return false;
}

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
    // A tile still face down has not left the bone yard.
    for (int k = 1; k <= 28; ++k) {
        if (s.controls.Visible(ControlId::PicD(k)) &&
            (!(s.BoneYard[k] == s.FaceDownTiles[k]) || TileKey(s.BoneYard[k]) == 0)) {
            out.push_back("picD" + std::to_string(k) + " is still face down but BoneYard(" +
                          std::to_string(k) + ") holds " + Quoted(s.BoneYard[k]) +
                          " instead of " + Quoted(s.FaceDownTiles[k]));
        }
    }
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

void CheckSlots(const TableState& s, std::vector<std::string>& out) {
    const Controls& c = s.controls;
    for (int k = 1; k <= 28; ++k) {
        const auto n = [k] { return std::to_string(k); };
        const ShortText& player = s.Player.Hand[k];
        const bool playerShown = c.Visible(ControlId::ImgP(k));
        if (playerShown != (TileKey(player) != 0)) {
            out.push_back("imgP" + n() + (playerShown ? " is shown" : " is hidden") +
                          " while PlayerHand(" + n() + ") holds " + Quoted(player));
        } else if (playerShown && !(c.PlayerPicture(k) == player)) {
            out.push_back("imgP" + n() + " shows " + Quoted(c.PlayerPicture(k)) + " for " +
                          Quoted(player));
        } else if (!playerShown && !c.PlayerPicture(k).empty()) {
            out.push_back("imgP" + n() + " is hidden but keeps the picture " +
                          Quoted(c.PlayerPicture(k)));
        }
        const ShortText& computer = s.Computer.Hand[k];
        const bool computerShown = c.Visible(ControlId::PicC(k));
        const ShortText& picture = c.ComputerPicture(k);
        if (computerShown != (TileKey(computer) != 0)) {
            out.push_back("picC" + n() + (computerShown ? " is shown" : " is hidden") +
                          " while ComputerHand(" + n() + ") holds " + Quoted(computer));
        } else if (computerShown && !(picture == "back.ico") && !(picture == computer)) {
            out.push_back("picC" + n() + " shows " + Quoted(picture) + " for " + Quoted(computer));
        } else if (!computerShown && !picture.empty()) {
            out.push_back("picC" + n() + " is hidden but keeps the picture " + Quoted(picture));
        }
    }
}

void CheckBoneYardControls(const TableState& s, std::vector<std::string>& out) {
    const Controls& c = s.controls;
    const bool pass = c.Visible(Control::cmdPass);
    const bool pile = c.Visible(Control::picDrawPile);
    if (Picking(c)) {
        if (pass || pile) out.push_back("the pass button or the bone yard is shown during picking");
        return;
    }
    const int left = s.BoneYardCount();
    if (pass != (left == 0)) {
        out.push_back(std::string("the pass button is ") + (pass ? "shown" : "hidden") +
                      " with " + std::to_string(left) + " tiles in the bone yard");
    }
    if (pile != (left != 0)) {
        out.push_back(std::string("the bone yard picture is ") + (pile ? "shown" : "hidden") +
                      " with " + std::to_string(left) + " tiles in the bone yard");
    }
}

// The leading whole number of a caption, blanks before it skipped; -1 when there is none.
int LeadingNumber(const std::string& caption) {
    std::size_t i = caption.find_first_not_of(' ');
    if (i == std::string::npos || !IsDigit(caption[i])) return -1;
    int value = 0;
    for (; i < caption.size() && IsDigit(caption[i]) && value < 100000; ++i) {
        value = value * 10 + (caption[i] - '0');
    }
    return value;
}

// What the labels show while they are shown: the bone yard count, the count points of the
// match running and the game totals.
void CheckCaptions(const TableState& s, std::vector<std::string>& out) {
    const Controls& c = s.controls;
    if (c.Visible(Control::lblLeft)) {
        const std::string caption = TextCatalogue::Render(c.CaptionText(Caption::lblLeft));
        if (LeadingNumber(caption) != s.BoneYardCount()) {
            out.push_back("lblLeft shows \"" + caption + "\" with " +
                          std::to_string(s.BoneYardCount()) + " tiles in the bone yard");
        }
    }
    const auto shows = [&](Control label, Caption caption, int value, const char* name) {
        if (!c.Visible(label)) return;
        const std::string text = TextCatalogue::Render(c.CaptionText(caption));
        if (text != std::to_string(value)) {
            out.push_back(ControlId::Name(ControlId::Of(label)) + " shows \"" + text + "\" for " +
                          name + " " + std::to_string(value));
        }
    };
    shows(Control::lblCMS, Caption::lblCMS, s.Computer.CountPoints, "ComputerCountPoints");
    shows(Control::lblYMS, Caption::lblYMS, s.Player.CountPoints, "PlayerCountPoints");
    shows(Control::lblCTS, Caption::lblCTS, s.Computer.TotalScore, "ComputerTotalScore");
    shows(Control::lblYTS, Caption::lblYTS, s.Player.TotalScore, "PlayerTotalScore");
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
    CheckSlots(state, out);
    CheckBoneYardControls(state, out);
    CheckCaptions(state, out);
    CheckPhase(state, out);
    return out;
}

}  // namespace dominoes
