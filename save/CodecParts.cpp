/*
 * Turns the pieces of a table into bytes and back. The bytes carry no field names, so a reader
 * must take the fields in exactly the order and width its writer put them, and a change to one
 * side needs the same change to the other. Readers check ranges as they go and report through the
 * ByteReader, which gives zeros after its first failure. A caller may therefore chain several
 * readers, but must ask Ok() before it uses what they filled in.
 */
#include "CodecParts.h"

namespace dominoes::codec {

void WriteOptions(ByteWriter& out, const Options& o) {
    out.U8(static_cast<std::uint8_t>(o.version));
    out.U8(static_cast<std::uint8_t>(o.skill));
    out.U8(static_cast<std::uint8_t>(o.handSize));
}

// The three bytes carry no seating, so the result keeps the one a default Options has. After a
// failed read each of the three values is the enum's value 1.
Options ReadOptions(ByteReader& in) {
    Options o;
    o.version = ReadEnum<Version>(in, kVersionCount, "the version");
    o.skill = ReadEnum<Skill>(in, 3, "the skill");
    o.handSize = ReadEnum<HandSize>(in, 3, "the hand size");
    return o;
}

void WriteInt(ByteWriter& out, const std::optional<int>& value) {
    out.Bool(value.has_value());
    if (value) out.I32(*value);
}

// An absent number is a single false flag with nothing after it. A reader that has already failed
// also gives false here, and so no number.
std::optional<int> ReadInt(ByteReader& in, int low, int high, const char* what) {
    if (!in.Bool()) return std::nullopt;
    return in.Int(low, high, what);
}

void WriteScores(ByteWriter& out, const Side& side) {
    out.I32(side.MatchScore);
    out.I32(side.CountPoints);
    out.I32(side.TotalScore);
    out.Bool(side.Passed);
    WriteInt(out, side.EndSum);
}

void ReadScores(ByteReader& in, Side& side) {
    side.MatchScore = in.Int(0, kMaxScore, "a match score");
    side.CountPoints = in.Int(0, kMaxScore, "the count points");
    // kMaxTotal is the largest value an int16_t holds, so the cast cannot change a total that
    // passed the range check.
    side.TotalScore = static_cast<std::int16_t>(in.Int(0, kMaxTotal, "a game total"));
    side.Passed = in.Bool();
    // The limit allows for four end values at their largest: 4 * 99 = 396.
    side.EndSum = ReadInt(in, 0, 4 * kMaxEndValue, "an end sum");
}

// Only the entries in use are written, so the length varies with the count.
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
    // Leaves before the count is used: a count above kCapacity would index past the end of the
    // array in the loop below.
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

// Only a laid tile has a cell, so a move takes five bytes when laid and three otherwise. The
// reader has to branch on the kind in the same way or it loses its place.
void WriteHistory(ByteWriter& out, const MoveHistory& history) {
    out.U8(static_cast<std::uint8_t>(history.LaidBefore()));
    out.U8(static_cast<std::uint8_t>(history.Count()));
    for (const PublicMove& move : history.Moves()) {
        out.U8(static_cast<std::uint8_t>(move.kind));
        out.U8(static_cast<std::uint8_t>(move.seat));
        out.U8(static_cast<std::uint8_t>(move.version));
        if (move.kind != PublicMove::Kind::Laid) continue;
        out.U8(static_cast<std::uint8_t>(move.cell.column));
        out.U8(static_cast<std::uint8_t>(move.cell.row));
    }
}

MoveHistory ReadHistory(ByteReader& in, bool anySeat) {
    const int laidBefore = in.U8();
    const int count = in.U8();
    if (laidBefore > 28) in.Fail("the record of moves begins with more than 28 tiles laid");
    if (count > MoveHistory::kCapacity) in.Fail("the record of moves is too long");
    MoveHistory history = MoveHistory::StartingAt(laidBefore);
    for (int i = 0; i < count && in.Ok(); ++i) {
        const auto kind = ReadEnum<PublicMove::Kind>(in, 3, "the kind of a recorded move");
        const int seat = in.U8();
        const Version version = ReadEnum<Version>(in, kVersionCount, "the version of a recorded move");
        // Without anySeat only seats 0 and 1 pass; with it, 0 to 3.
        if (in.Ok() && seat > (anySeat ? 3 : 1)) in.Fail("a recorded move names seat " + std::to_string(seat));
        const Seat by = static_cast<Seat>(in.Ok() ? seat : 0);
        if (kind == PublicMove::Kind::Drew) {
            history.Drew(by, version);
        } else if (kind == PublicMove::Kind::Passed) {
            history.Passed(by, version);
        } else {
            // Braces make the two reads run left to right, column first as written. As plain
            // function arguments their order would not be fixed.
            const Board::Cell cell{in.U8(), in.U8()};
            if (in.Ok() && !Board::OnBoard(cell.column, cell.row)) in.Fail("a recorded tile is laid off the board");
            history.Laid(by, version, cell);
        }
    }
    // A record that broke off halfway is dropped whole, and the caller gets an empty one.
    return in.Ok() ? history : MoveHistory{};
}

// Every listed cell must hold a face, since the face is dereferenced unchecked. The cursor is
// written as signed numbers because it may stand at -1, one step off the board.
void WriteBoard(ByteWriter& out, const Board& board) {
    out.U8(static_cast<std::uint8_t>(board.LaidCells().size()));
    for (const Board::Cell& cell : board.LaidCells()) {
        out.U8(static_cast<std::uint8_t>(cell.column));
        out.U8(static_cast<std::uint8_t>(cell.row));
        out.U8(Board::Code(*board.FaceAt(cell.column, cell.row)));
    }
    out.I32(board.Column());
    out.I32(board.Row());
}

// Rebuilds the board by laying the faces again in their listed order, which restores the order of
// the laid cells too.
Board ReadBoard(ByteReader& in, bool withGeometry) {
    Board board;
    const int laid = in.U8();
    if (laid > 28) in.Fail("the board lists more than 28 laid cells");
    for (int i = 0; i < laid && in.Ok(); ++i) {
        const int column = in.U8();
        const int row = in.U8();
        const std::optional<Face> face = Board::FaceOf(in.U8());
        // After a short read the values are zeros, which must not be taken for a tile at column 0,
        // row 0.
        if (!in.Ok()) break;
        if (!Board::OnBoard(column, row) || !face) {
            in.Fail("a laid cell is off the board or shows no tile");
        } else if (board.IsOccupied(column, row)) {
            in.Fail("a cell is listed twice as laid");
        } else {
            board.MoveTo(column, row);
            board.Lay(*face);
        }
    }
    const int column = in.Int(kCursorLow, kCursorHigh, "the cursor's column");
    const int row = in.Int(kCursorLow, kCursorHigh, "the cursor's row");
    // Comes after the laying, because each tile laid above moved the cursor to its own cell.
    board.MoveTo(column, row);
    // The values are dropped, but their bytes must be consumed so that the next reader starts in
    // the right place. The scroll position is there only if the third flag is set, and its row
    // comes before its column.
    if (withGeometry) {
        in.Bool();
        in.Bool();
        if (in.Bool()) {
            const int firstRow = in.U8();
            const int firstColumn = in.U8();
            if (!Board::OnBoard(firstColumn, firstRow)) in.Fail("the play field is scrolled off the board");
        }
    }
    return board;
}

void WriteDeal(ByteWriter& out, const TableState& t) {
    out.Bool(t.Picking);
    out.Bool(t.FieldShown);
    out.Bool(t.ScoresShown);
    out.Bool(t.MatchScored);
    out.Bool(t.CountShown);
    out.U8(static_cast<std::uint8_t>(t.CountSpacing));
    out.Bool(t.ComputerHandShown);
    // Hand sizes count from 1, which leaves 0 free to mean that there is no prompt.
    out.U8(t.Prompt ? static_cast<std::uint8_t>(*t.Prompt) : 0);
}

void ReadDeal(ByteReader& in, TableState& t) {
    t.Picking = in.Bool();
    t.FieldShown = in.Bool();
    t.ScoresShown = in.Bool();
    t.MatchScored = in.Bool();
    t.CountShown = in.Bool();
    const int form = in.U8();
    if (form > static_cast<int>(CountForm::AfterComputerDraw)) in.Fail("the bone yard count has no known form");
    t.CountSpacing = in.Ok() ? static_cast<CountForm>(form) : CountForm::Unwritten;
    t.ComputerHandShown = in.Bool();
    const int prompt = in.U8();
    if (prompt > 3) in.Fail("the prompt names no hand size");
    // A stored 0 leaves t.Prompt as it was, so the table passed in should start without one.
    if (in.Ok() && prompt != 0) t.Prompt = static_cast<HandSize>(prompt);
}

void WriteTurn(ByteWriter& out, const TableState& t) {
    WriteOptions(out, t.options);
    out.Bool(t.Snapshot.has_value());
    if (t.Snapshot) WriteOptions(out, *t.Snapshot);
    out.Bool(t.SpotChosen);
    // Three states in one byte: 0 for no result, 1 for false, 2 for true.
    out.U8(!t.PlayResult ? 0 : *t.PlayResult ? 2 : 1);
    out.U8(static_cast<std::uint8_t>(t.OpeningSlot));
    out.U8(t.GamePhase ? static_cast<std::uint8_t>(*t.GamePhase) : 0);
}

// The snapshot, the result and the phase are set only when present in the bytes. A table that
// already held them would keep its old values, so this expects a fresh one.
void ReadTurn(ByteReader& in, TableState& t) {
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
}

void WriteCounts(ByteWriter& out, const TableState& t) {
    out.Bool(t.EndValues.has_value());
    if (t.EndValues) {
        for (int value : *t.EndValues) out.I32(value);
    }
    WriteLacks(out, t.PlayerLacks);
    WriteLacks(out, t.ComputerLacks);
}

// The end values have no count of their own: after the flag come exactly four numbers or none. The
// player's lacks precede the computer's, and nothing in the bytes tells the two apart.
void ReadCounts(ByteReader& in, TableState& t) {
    if (in.Bool()) {
        std::array<int, 4> values{};
        for (int& value : values) value = in.Int(0, kMaxEndValue, "an end value");
        t.EndValues = values;
    }
    t.PlayerLacks = ReadLacks(in);
    t.ComputerLacks = ReadLacks(in);
}

}  // namespace dominoes::codec
