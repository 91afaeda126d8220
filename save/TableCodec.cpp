#include "TableCodec.h"

#include "TableCheck.h"
#include "TileName.h"

namespace dominoes {

namespace {

// Scores and captions never come near these; a larger value is no table of ours.
constexpr int kMaxScore = 9999;
constexpr int kMaxTotal = 32767;
constexpr int kMaxCaptionNumber = 32767;
constexpr int kMaxEndValue = 99;
// The cursor rests on the board, or one probe off it.
constexpr int kCursorLow = -1;
constexpr int kCursorHigh = Board::kSize;

// Entry 0 too: no rule reads it, but the fills of a new deal write it.
void WriteTexts(ByteWriter& out, const Table28<ShortText>& table) {
    for (const ShortText& entry : table) out.Text(entry.view());
}

void ReadTexts(ByteReader& in, Table28<ShortText>& table, const char* what) {
    for (ShortText& entry : table) entry = in.Text(what);
}

void WriteOptions(ByteWriter& out, const Options& o) {
    out.U8(static_cast<std::uint8_t>(o.version));
    out.U8(static_cast<std::uint8_t>(o.skill));
    out.U8(static_cast<std::uint8_t>(o.handSize));
}

// An enum whose values run from 1 to `last`.
template <typename E>
E ReadEnum(ByteReader& in, int last, const char* what) {
    const int value = in.U8();
    if (in.Ok() && (value < 1 || value > last)) {
        in.Fail(std::string(what) + " is " + std::to_string(value));
        return E{1};
    }
    return static_cast<E>(in.Ok() ? value : 1);
}

Options ReadOptions(ByteReader& in) {
    Options o;
    o.version = ReadEnum<Version>(in, kVersionCount, "the version");
    o.skill = ReadEnum<Skill>(in, 3, "the skill");
    o.handSize = ReadEnum<HandSize>(in, 3, "the hand size");
    return o;
}

void WriteText(ByteWriter& out, const std::optional<ShortText>& text) {
    out.Bool(text.has_value());
    if (text) out.Text(text->view());
}

std::optional<ShortText> ReadText(ByteReader& in, const char* what) {
    if (!in.Bool()) return std::nullopt;
    return in.Text(what);
}

void WriteInt(ByteWriter& out, const std::optional<int>& value) {
    out.Bool(value.has_value());
    if (value) out.I32(*value);
}

std::optional<int> ReadInt(ByteReader& in, int low, int high, const char* what) {
    if (!in.Bool()) return std::nullopt;
    return in.Int(low, high, what);
}

void WriteSide(ByteWriter& out, const Side& side) {
    WriteTexts(out, side.Hand);
    out.I32(side.MatchScore);
    out.I32(side.CountPoints);
    out.I32(side.TotalScore);
    out.Bool(side.Passed);
    WriteInt(out, side.EndSum);
}

Side ReadSide(ByteReader& in) {
    Side side;
    ReadTexts(in, side.Hand, "a hand slot");
    side.MatchScore = in.Int(0, kMaxScore, "a match score");
    side.CountPoints = in.Int(0, kMaxScore, "the count points");
    side.TotalScore = static_cast<std::int16_t>(in.Int(0, kMaxTotal, "a game total"));
    side.Passed = in.Bool();
    side.EndSum = ReadInt(in, 0, 4 * kMaxEndValue, "an end sum");
    return side;
}

void WriteLacks(ByteWriter& out, const SideLacks& lacks) {
    out.U8(static_cast<std::uint8_t>(lacks.count));
    for (int i = 0; i < lacks.count; ++i) {
        const SideLacks::Lack& lack = lacks.lacks[static_cast<std::size_t>(i)];
        out.U8(lack.laid);
        out.U8(lack.drawsSince);
        out.U8(static_cast<std::uint8_t>(lack.version));
    }
}

SideLacks ReadLacks(ByteReader& in) {
    SideLacks lacks;
    const int count = in.U8();
    if (count > SideLacks::kCapacity) in.Fail("a side's record of draws and passes is too long");
    if (!in.Ok()) return lacks;
    lacks.count = count;
    for (int i = 0; i < count; ++i) {
        SideLacks::Lack& lack = lacks.lacks[static_cast<std::size_t>(i)];
        lack.laid = in.U8();
        if (lack.laid > 28) in.Fail("a draw or pass was made with more than 28 tiles laid");
        lack.drawsSince = in.U8();
        lack.version = ReadEnum<Version>(in, kVersionCount, "the version of a draw or pass");
    }
    return lacks;
}

void WriteBoard(ByteWriter& out, const Board& board) {
    out.U8(static_cast<std::uint8_t>(board.LaidCells().size()));
    for (const Board::Cell& cell : board.LaidCells()) {
        out.U8(static_cast<std::uint8_t>(cell.column));
        out.U8(static_cast<std::uint8_t>(cell.row));
        out.U8(Board::PictureCode(board.PictureAt(cell.column, cell.row)));
    }
    out.I32(board.Column());
    out.I32(board.Row());
}

// Format 1 kept the play field's geometry and scroll after the cursor; they follow from the
// play field being set up, and are skipped.
void SkipFieldGeometry(ByteReader& in) {
    in.Bool();
    in.Bool();
    if (in.Bool()) {
        const int firstRow = in.U8();
        const int firstColumn = in.U8();
        if (!Board::OnBoard(firstColumn, firstRow)) in.Fail("the play field is scrolled off the board");
    }
}

Board ReadBoard(ByteReader& in, std::uint16_t format) {
    Board board;
    const int laid = in.U8();
    if (laid > 28) in.Fail("the board lists more than 28 laid cells");
    for (int i = 0; i < laid && in.Ok(); ++i) {
        const int column = in.U8();
        const int row = in.U8();
        const ShortText picture = Board::PictureName(in.U8());
        if (!in.Ok()) break;
        if (!Board::OnBoard(column, row) || picture.empty()) {
            in.Fail("a laid cell is off the board or shows no tile");
        } else if (board.IsOccupied(column, row)) {
            in.Fail("a cell is listed twice as laid");
        } else {
            board.MoveTo(column, row);
            board.LayPicture(picture);
        }
    }
    const int column = in.Int(kCursorLow, kCursorHigh, "the cursor's column");
    const int row = in.Int(kCursorLow, kCursorHigh, "the cursor's row");
    board.MoveTo(column, row);
    if (format == TableCodec::kFirstFormat) SkipFieldGeometry(in);
    return board;
}

// Where the deal stands: the steps of a deal the player has seen.
void WriteDeal(ByteWriter& out, const TableState& t) {
    out.Bool(t.Picking);
    out.Bool(t.FieldShown);
    out.Bool(t.ScoresShown);
    out.Bool(t.MatchScored);
    out.Bool(t.CountShown);
    out.U8(static_cast<std::uint8_t>(t.CountSpacing));
    out.Bool(t.ComputerHandShown);
    out.U8(t.Prompt ? static_cast<std::uint8_t>(*t.Prompt) : 0);
}

void ReadDeal(ByteReader& in, TableState& t) {
    t.Picking = in.Bool();
    t.FieldShown = in.Bool();
    t.ScoresShown = in.Bool();
    t.MatchScored = in.Bool();
    t.CountShown = in.Bool();
    const int by = in.U8();
    if (by > static_cast<int>(CountForm::AfterComputerDraw)) in.Fail("the bone yard count has no known form");
    t.CountSpacing = in.Ok() ? static_cast<CountForm>(by) : CountForm::Unwritten;
    t.ComputerHandShown = in.Bool();
    const int prompt = in.U8();
    if (prompt > 3) in.Fail("the prompt names no hand size");
    if (in.Ok() && prompt != 0) t.Prompt = static_cast<HandSize>(prompt);
}

// Format 1: the table window's controls as they were, from which the deal's steps are read
// back: the face-down tiles shown while picking, the play field, the score panel, the bone
// yard count and who wrote it, the computer's hand face up, the prompt.
namespace legacy {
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
        if (!picture.empty() && !(picture == "back.ico")) faceUp = true;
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

bool Digits(const ShortText& text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (text.at(i) < '0' || text.at(i) > '9') return false;
    }
    return true;
}

bool Kind(char c) { return c == '7' || c == '8'; }

// The shapes the scratch values of a turn take: a blank, "NA", a tile or picture name
// ("65.ico", "56h.ico"), a tile as laid ("567"), a cell key ("2828") or a record ("5672828").
bool ScratchShape(const ShortText& text) {
    if (text == kBlank || text == kNA || Board::PictureCode(text) != 0) return true;
    switch (text.size()) {
        case 3: return tile::HoldsTile(text) && Kind(text.at(2));
        case 4: return Digits(text, 0, 4);
        case 7: return tile::HoldsTile(text) && Kind(text.at(2)) && Digits(text, 3, 7);
        default: return false;
    }
}

}  // namespace

void TableCodec::Write(ByteWriter& out, const TableState& t) {
    WriteTexts(out, t.FaceDownTiles);
    WriteTexts(out, t.BoneYard);
    WriteTexts(out, t.OpenEnds);
    WriteSide(out, t.Player);
    WriteSide(out, t.Computer);
    WriteBoard(out, t.board);
    WriteDeal(out, t);
    WriteOptions(out, t.options);
    out.Bool(t.Snapshot.has_value());
    if (t.Snapshot) WriteOptions(out, *t.Snapshot);
    out.Bool(t.SpotChosen);
    out.U8(!t.PlayResult ? 0 : *t.PlayResult ? 2 : 1);
    out.U8(static_cast<std::uint8_t>(t.OpeningSlot));
    out.U8(t.GamePhase ? static_cast<std::uint8_t>(*t.GamePhase) : 0);
    WriteText(out, t.TileInPlay);
    WriteText(out, t.TargetEnd);
    WriteText(out, t.ChosenCell);
    WriteText(out, t.DrawnTile);
    out.Bool(t.EndValues.has_value());
    if (t.EndValues) {
        for (int value : *t.EndValues) out.I32(value);
    }
    WriteLacks(out, t.PlayerLacks);
    WriteLacks(out, t.ComputerLacks);
}

TableState TableCodec::Read(ByteReader& in, std::uint16_t format) {
    TableState t;
    if (format == kFirstFormat) {
        // The fixed names of the 28 tiles, in their order.
        Table28<ShortText> names{};
        ReadTexts(in, names, "a tile name");
        for (int k = 1; k <= 28 && in.Ok(); ++k) {
            if (!(names[k] == tile::kTileNames[static_cast<std::size_t>(k)])) {
                in.Fail("the tile names are not the set's");
            }
        }
    }
    ReadTexts(in, t.FaceDownTiles, "a face-down tile");
    ReadTexts(in, t.BoneYard, "a bone yard entry");
    ReadTexts(in, t.OpenEnds, "a record");
    t.Player = ReadSide(in);
    t.Computer = ReadSide(in);
    t.board = ReadBoard(in, format);
    if (format == kFirstFormat) {
        ReadControls(in, t);
    } else {
        ReadDeal(in, t);
    }
    t.options = ReadOptions(in);
    if (in.Bool()) t.Snapshot = ReadOptions(in);
    t.SpotChosen = in.Bool();
    const int result = in.U8();
    if (result > 2) in.Fail("the result of the last placement is " + std::to_string(result));
    if (result != 0) t.PlayResult = result == 2;
    t.OpeningSlot = in.U8();
    if (t.OpeningSlot > 9) in.Fail("the opening slot is " + std::to_string(t.OpeningSlot));
    const int phase = in.U8();
    if (phase > 3) in.Fail("the game phase is " + std::to_string(phase));
    if (phase != 0) t.GamePhase = static_cast<Phase>(phase);
    t.TileInPlay = ReadText(in, "the tile in play");
    t.TargetEnd = ReadText(in, "the target record");
    t.ChosenCell = ReadText(in, "the chosen cell");
    t.DrawnTile = ReadText(in, "the drawn tile");
    if (in.Bool()) {
        std::array<int, 4> values{};
        for (int& value : values) value = in.Int(0, kMaxEndValue, "an end value");
        t.EndValues = values;
    }
    t.PlayerLacks = ReadLacks(in);
    t.ComputerLacks = ReadLacks(in);
    return t;
}

std::string TableCodec::Problem(const TableState& t) {
    std::uint32_t faceDown = 0;
    for (int k = 1; k <= 28; ++k) {
        const int index = tile::Index(t.FaceDownTiles[k]);
        if (index < 0 || !(t.FaceDownTiles[k] == tile::kTileNames[static_cast<std::size_t>(index + 1)])) {
            return "face-down position " + std::to_string(k) + " holds no tile";
        }
        faceDown |= 1u << index;
        if (!(t.BoneYard[k] == kNA) && !(t.BoneYard[k] == t.FaceDownTiles[k])) {
            return "bone yard entry " + std::to_string(k) + " is not the tile dealt there";
        }
    }
    if (faceDown != (1u << 28) - 1) return "a tile is dealt twice face down";
    // A match is scored as it ends, and the next deal sets the match scores to 0 again inside
    // the same click: between clicks they are always 0.
    if (t.Player.MatchScore != 0 || t.Computer.MatchScore != 0) {
        return "a match score is set while a match is in play";
    }
    // Before the first tile of a match is laid nothing has been counted, passed or chosen.
    if (!TableCheck::AnyRecord(t)) {
        for (const Side* side : {&t.Player, &t.Computer}) {
            if (side->CountPoints != 0 || side->Passed) return "a side counted or passed before the opening";
        }
        if (t.SpotChosen || t.PlayerLacks.count != 0 || t.ComputerLacks.count != 0) {
            return "a turn was taken before the opening";
        }
    }
    for (const auto* scratch : {&t.TileInPlay, &t.TargetEnd, &t.ChosenCell, &t.DrawnTile}) {
        if (*scratch && !ScratchShape(**scratch)) {
            return "a value of the turn reads \"" + (*scratch)->str() + "\"";
        }
    }
    if (t.Picking && (t.FieldShown || t.ScoresShown || TableCheck::AnyRecord(t))) {
        return "the hands are still being picked with the match under way";
    }
    if (t.MatchScored || t.ComputerHandShown) return "a match is over while it is still played";
    const std::vector<std::string> problems = TableCheck::Problems(t);
    return problems.empty() ? std::string() : problems.front();
}

}  // namespace dominoes
