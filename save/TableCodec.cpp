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
    out.Bool(board.ColumnWidth().has_value());
    out.Bool(board.RowHeight().has_value());
    const bool scrolled = board.FirstVisibleRow() && board.FirstVisibleColumn();
    out.Bool(scrolled);
    if (scrolled) {
        out.U8(static_cast<std::uint8_t>(*board.FirstVisibleRow()));
        out.U8(static_cast<std::uint8_t>(*board.FirstVisibleColumn()));
    }
}

Board ReadBoard(ByteReader& in) {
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
    if (in.Bool()) board.SetColumnWidths();
    if (in.Bool()) board.SetRowHeights();
    if (in.Bool()) {
        const int firstRow = in.U8();
        const int firstColumn = in.U8();
        if (!Board::OnBoard(firstColumn, firstRow)) in.Fail("the play field is scrolled off the board");
        board.ScrollTo(firstRow, firstColumn);
    }
    return board;
}

void WriteControls(ByteWriter& out, const Controls& controls) {
    for (int id = 0; id < ControlId::kCount; id += 8) {
        std::uint8_t bits = 0;
        for (int b = 0; b < 8 && id + b < ControlId::kCount; ++b) {
            if (controls.Visible(id + b)) bits = static_cast<std::uint8_t>(bits | (1u << b));
        }
        out.U8(bits);
    }
    for (int k = 1; k <= 28; ++k) out.Text(controls.PlayerPicture(k).view());
    for (int k = 1; k <= 28; ++k) out.Text(controls.ComputerPicture(k).view());
    for (int c = 0; c < static_cast<int>(Caption::kCount); ++c) {
        const Text& text = controls.CaptionText(static_cast<Caption>(c));
        out.U8(static_cast<std::uint8_t>(text.id));
        out.I32(text.number);
    }
}

Controls ReadControls(ByteReader& in) {
    Controls controls;
    for (int id = 0; id < ControlId::kCount; id += 8) {
        const std::uint8_t bits = in.U8();
        for (int b = 0; b < 8; ++b) {
            const bool shown = (bits >> b) & 1u;
            if (id + b < ControlId::kCount) {
                controls.Show(id + b, shown);
            } else if (shown) {
                in.Fail("a control past the last one is shown");
            }
        }
    }
    for (int k = 1; k <= 28; ++k) controls.SetPlayerPicture(k, in.Text("a hand picture"));
    for (int k = 1; k <= 28; ++k) controls.SetComputerPicture(k, in.Text("a hand picture"));
    for (int c = 0; c < static_cast<int>(Caption::kCount); ++c) {
        const int id = in.U8();
        if (id >= static_cast<int>(TextId::kCount)) in.Fail("a caption is no text of the game");
        const int number = in.Int(0, kMaxCaptionNumber, "the number of a caption");
        if (in.Ok()) controls.SetCaption(static_cast<Caption>(c), Text{static_cast<TextId>(id), number});
    }
    return controls;
}

bool Digits(const ShortText& text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (text.at(i) < '0' || text.at(i) > '9') return false;
    }
    return true;
}

bool Kind(char c) { return c == '7' || c == '8'; }

// The labels whose captions count something: the bone yard and the score panel.
constexpr std::array<std::pair<Control, Caption>, 5> kCountedLabels = {{
    {Control::lblLeft, Caption::lblLeft},
    {Control::lblCMS, Caption::lblCMS},
    {Control::lblYMS, Caption::lblYMS},
    {Control::lblCTS, Caption::lblCTS},
    {Control::lblYTS, Caption::lblYTS},
}};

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
    WriteTexts(out, t.TileNames);
    WriteTexts(out, t.FaceDownTiles);
    WriteTexts(out, t.BoneYard);
    WriteTexts(out, t.OpenEnds);
    WriteSide(out, t.Player);
    WriteSide(out, t.Computer);
    WriteBoard(out, t.board);
    WriteControls(out, t.controls);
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

TableState TableCodec::Read(ByteReader& in) {
    TableState t;
    ReadTexts(in, t.TileNames, "a tile name");
    ReadTexts(in, t.FaceDownTiles, "a face-down tile");
    ReadTexts(in, t.BoneYard, "a bone yard entry");
    ReadTexts(in, t.OpenEnds, "a record");
    t.Player = ReadSide(in);
    t.Computer = ReadSide(in);
    t.board = ReadBoard(in);
    t.controls = ReadControls(in);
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
    for (int k = 1; k <= 28; ++k) {
        if (!(t.TileNames[k] == tile::kTileNames[k])) return "the tile names are not the set's";
    }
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
    // A label's caption tells the truth even while the label is hidden: the game shows the
    // labels later without writing them again.
    TableState shown = t;
    for (const auto& [label, caption] : kCountedLabels) {
        if (t.controls.CaptionText(caption).id != TextId::None) shown.controls.Show(label);
    }
    const std::vector<std::string> problems = TableCheck::Problems(shown);
    return problems.empty() ? std::string() : problems.front();
}

}  // namespace dominoes
