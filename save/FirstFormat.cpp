#include "FirstFormat.h"

#include <cstdlib>

#include "CodecParts.h"
#include "Placement.h"
#include "TileNames.h"

namespace dominoes {

namespace {

using namespace codec;

std::string Quoted(const ShortText& text) { return "\"" + text.str() + "\""; }

// A table of 29 texts (entry 0 too, which nothing reads), each read with `parse`.
template <typename T, typename Parse>
void ReadTable(ByteReader& in, Table28<T>& table, const char* what, Parse parse) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        const ShortText text = in.Text(what);
        if (!in.Ok()) return;
        // Entry 0: no rule reads it; the fills of a new deal wrote it.
        if (k == 0) continue;
        const std::optional<T> value = parse(text);
        if (!value) {
            in.Fail(std::string(what) + " reads " + Quoted(text));
            return;
        }
        table[k] = *value;
    }
}

// A hand slot or bone yard entry: a tile name, or the entry's free mark.
auto EntryOr(const ShortText& free) {
    return [free](const ShortText& text) -> std::optional<std::optional<Tile>> {
        if (text == free || text.empty()) return std::optional<Tile>();
        if (const auto tile = text::ParseTileName(text.view())) return std::optional<Tile>(*tile);
        return std::nullopt;
    };
}

std::optional<std::optional<LaidTile>> LedgerEntry(const ShortText& text) {
    if (text == text::kFree || text.empty()) return std::optional<LaidTile>();
    if (const auto laid = text::ParseRecord(text.view())) return std::optional<LaidTile>(*laid);
    return std::nullopt;
}

// The values a turn wrote down, each in one of the shapes the game gave it.
std::optional<TileNote> TileNoteOf(const ShortText& text) {
    if (text == text::kBlank) return TileNote::Blank();
    if (const auto face = text::ParsePictureName(text.view())) return TileNote::Shown(*face);
    if (const auto face = text::ParseLaidPips(text.view())) return TileNote::Laid(*face);
    return std::nullopt;
}

std::optional<CellNote> CellNoteOf(const ShortText& text) {
    if (text == text::kFree) return CellNote{};
    if (const auto laid = text::ParseRecord(text.view())) return CellNote::Of(laid);
    if (const auto cell = text::ParseCellKey(text.view())) return CellNote::At(*cell);
    return std::nullopt;
}

std::optional<DrawNote> DrawNoteOf(const ShortText& text) {
    if (text == text::kBlank) return DrawNote::Blank();
    if (text == text::kFree) return DrawNote::NoneLeft();
    if (const auto tile = text::ParseTileName(text.view())) return DrawNote::Of(*tile);
    return std::nullopt;
}

template <typename T, typename Parse>
std::optional<T> ReadNote(ByteReader& in, const char* what, Parse parse) {
    if (!in.Bool()) return std::nullopt;
    const ShortText text = in.Text(what);
    if (!in.Ok()) return std::nullopt;
    const std::optional<T> note = parse(text);
    if (!note) in.Fail(std::string(what) + " reads " + Quoted(text));
    return note;
}

// Format 1: the table window's controls as they were, from which the deal's steps are read
// back: the face-down tiles shown while picking, the play field, the score panel, the bone
// yard count and who wrote it, the computer's hand face up, the prompt.
namespace legacy {
// The table window's controls of that format, by their numbers: 18 named ones, then the
// face-down tiles, the player's and the computer's slots, 28 each.
constexpr int kNamed = 18;
constexpr int kControls = kNamed + 3 * 28;
constexpr int kFirstPicD = kNamed;
constexpr int kLblLeft = 3;
constexpr int kGrdPlayField = 7;
constexpr int kLblMatch = 8;
// Caption order: lblLeft, lblPick5, lblCMS, lblYMS, lblCTS, lblYTS.
constexpr int kCaptions = 6;
}  // namespace legacy

void ReadControls(ByteReader& in, TableState& t) {
    std::array<bool, legacy::kControls> shown{};
    for (int id = 0; id < legacy::kControls; id += 8) {
        const std::uint8_t bits = in.U8();
        for (int b = 0; b < 8; ++b) {
            const bool on = (bits >> b) & 1u;
            if (id + b < legacy::kControls) {
                shown[static_cast<std::size_t>(id + b)] = on;
            } else if (on) {
                in.Fail("a control past the last one is shown");
            }
        }
    }
    for (int k = 1; k <= 28; ++k) in.Text("a hand picture");
    bool faceUp = false;
    for (int k = 1; k <= 28; ++k) {
        const ShortText picture = in.Text("a hand picture");
        if (!picture.empty() && !text::IsBackPictureName(picture.view())) faceUp = true;
    }
    std::array<Text, legacy::kCaptions> captions{};
    for (Text& caption : captions) {
        const int id = in.U8();
        if (id >= static_cast<int>(TextId::kCount)) in.Fail("a caption is no text of the game");
        const int number = in.Int(0, kMaxCaptionNumber, "the number of a caption");
        if (in.Ok()) caption = Text{static_cast<TextId>(id), number};
    }
    t.Picking = false;
    for (int k = 0; k < 28; ++k) t.Picking = t.Picking || shown[static_cast<std::size_t>(legacy::kFirstPicD + k)];
    t.FieldShown = shown[legacy::kGrdPlayField];
    t.ScoresShown = shown[legacy::kLblMatch];
    t.CountShown = shown[legacy::kLblLeft];
    t.ComputerHandShown = faceUp;
    // Between clicks the panel never shows a match's result: the next deal follows at once.
    t.MatchScored = false;
    switch (captions[0].id) {
        case TextId::LeftCount: t.CountSpacing = CountForm::Plain; break;
        case TextId::LeftFewAfterPlayerDraw: t.CountSpacing = CountForm::AfterPlayerDraw; break;
        case TextId::LeftFewAfterComputerDraw: t.CountSpacing = CountForm::AfterComputerDraw; break;
        default: t.CountSpacing = CountForm::Unwritten; break;
    }
    switch (captions[1].id) {
        case TextId::PickFive: t.Prompt = HandSize::Five; break;
        case TextId::PickSeven: t.Prompt = HandSize::Seven; break;
        case TextId::PickNine: t.Prompt = HandSize::Nine; break;
        default: t.Prompt.reset(); break;
    }
}

// Each laid tile but a match's first was laid against a tile laid before it, beside it: the
// first in ledger order from which the placement rows lay it there as it lies; failing that,
// the first beside it. (The version in force is taken for the whole match.)
void FindWhatEachTileWasLaidAgainst(TableState& t) {
    const RuleTable rules = Placement::RulesFor(t.options.version);
    Board then;
    Ledger::Entries laidSoFar{};
    bool first = true;
    for (const Board::Cell& cell : t.board.LaidCells()) {
        const int entry = Ledger::EntryAt(t.OpenEnds, cell);
        if (entry != 0) {
            LaidTile& laid = *t.OpenEnds[static_cast<std::size_t>(entry)];
            std::optional<Board::Cell> found;
            std::optional<Board::Cell> beside;
            for (std::size_t i = 1; i <= 28 && !first && !found; ++i) {
                if (!laidSoFar[i]) continue;
                const Board::Cell at = laidSoFar[i]->cell;
                if (std::abs(at.column - cell.column) + std::abs(at.row - cell.row) != 1) continue;
                if (!beside) beside = at;
                const auto laying = Placement::Find(rules, then, laidSoFar[1], *laidSoFar[i], laid.Of());
                if (laying && laying->cell == cell && laying->face == laid.face) found = at;
            }
            laid.against = found ? found : beside;
            laidSoFar[static_cast<std::size_t>(entry)] = laid;
        }
        then.MoveTo(cell.column, cell.row);
        if (const auto face = t.board.FaceAt(cell.column, cell.row)) then.Lay(*face);
        first = false;
    }
}

void ReadHand(ByteReader& in, Side& side) {
    ReadTable(in, side.Hand, "a hand slot", EntryOr(text::kBlank));
    ReadScores(in, side);
}

}  // namespace

TableState FirstFormat::Read(ByteReader& in) {
    TableState t;
    // The fixed names of the 28 tiles, in their order.
    for (int k = 0; k <= 28; ++k) {
        const ShortText name = in.Text("a tile name");
        if (in.Ok() && k > 0 && !(name == text::TileName(Tile::FromIndex(k - 1)))) {
            in.Fail("the tile names are not the set's");
        }
    }
    ReadTable(in, t.FaceDownTiles, "a face-down tile", [](const ShortText& text) -> std::optional<Tile> {
        return text::ParseTileName(text.view());
    });
    ReadTable(in, t.BoneYard, "a bone yard entry", EntryOr(text::kFree));
    ReadTable(in, t.OpenEnds, "a record", LedgerEntry);
    ReadHand(in, t.Player);
    ReadHand(in, t.Computer);
    t.board = ReadBoard(in, true);
    ReadControls(in, t);
    ReadTurn(in, t);
    t.TileInPlay = ReadNote<TileNote>(in, "the tile in play", TileNoteOf);
    if (in.Bool()) {
        const ShortText text = in.Text("the target record");
        if (const auto laid = text::ParseRecord(text.view())) {
            t.TargetEnd = *laid;
        } else if (in.Ok()) {
            in.Fail("the target record reads " + Quoted(text));
        }
    }
    t.ChosenCell = ReadNote<CellNote>(in, "the chosen cell", CellNoteOf);
    t.DrawnTile = ReadNote<DrawNote>(in, "the drawn tile", DrawNoteOf);
    ReadCounts(in, t);
    if (in.Ok()) FindWhatEachTileWasLaidAgainst(t);
    return t;
}

}  // namespace dominoes
