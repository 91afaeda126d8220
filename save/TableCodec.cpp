/*
 * Writes a table state as bytes, reads it back and judges whether the result is a table found
 * between two clicks. Small helpers for tiles, cells, faces and notes come in pairs whose field
 * order must agree, and Write and ReadSince put them together in one shared order. Reading rejects
 * single values out of range through the ByteReader and carries on with fillers, so its result
 * counts only while the reader is Ok. Problem then compares the parts of a complete table with
 * each other.
 */
#include "TableCodec.h"

#include "CodecParts.h"
#include "FirstFormat.h"
#include "TableCheck.h"

namespace dominoes {

namespace {

using namespace codec;

// Marks an empty place; it lies outside the tile indexes, so it cannot be taken for a tile.
constexpr std::uint8_t kNoTile = 255;

void WriteTile(ByteWriter& out, const std::optional<Tile>& tile) {
    out.U8(tile ? static_cast<std::uint8_t>(tile->Index()) : kNoTile);
}

// An empty result means either an allowed gap or a failure, and only the reader's state tells them
// apart. Where no gap is allowed, 255 falls through to the range check and fails like any other
// bad index.
std::optional<Tile> ReadTile(ByteReader& in, bool mayBeNone, const char* what) {
    const int index = in.U8();
    if (!in.Ok() || (mayBeNone && index == kNoTile)) return std::nullopt;
    if (index >= Tile::kCount) {
        in.Fail(std::string(what) + " is no tile");
        return std::nullopt;
    }
    return Tile::FromIndex(index);
}

void WriteCell(ByteWriter& out, Board::Cell cell) {
    out.U8(static_cast<std::uint8_t>(cell.column));
    out.U8(static_cast<std::uint8_t>(cell.row));
}

Board::Cell ReadCell(ByteReader& in, const char* what) {
    // The braces fix the order of the two reads, column first, to match WriteCell.
    const Board::Cell cell{in.U8(), in.U8()};
    if (in.Ok() && !Board::OnBoard(cell.column, cell.row)) in.Fail(std::string(what) + " is off the board");
    return cell;
}

void WriteFace(ByteWriter& out, Face face) { out.U8(Board::Code(face)); }

Face ReadFace(ByteReader& in, const char* what) {
    const std::optional<Face> face = Board::FaceOf(in.U8());
    if (!face && in.Ok()) in.Fail(std::string(what) + " lies no known way");
    // An unknown code yields a default face, so reading can go on to its end with the reader
    // already failed.
    return face.value_or(Face{});
}

void WriteLaid(ByteWriter& out, const LaidTile& laid) {
    WriteFace(out, laid.face);
    WriteCell(out, laid.cell);
    out.Bool(laid.against.has_value());
    if (laid.against) WriteCell(out, *laid.against);
}

LaidTile ReadLaid(ByteReader& in, const char* what) {
    LaidTile laid;
    laid.face = ReadFace(in, what);
    laid.cell = ReadCell(in, what);
    if (in.Bool()) laid.against = ReadCell(in, what);
    return laid;
}

void WriteHand(ByteWriter& out, const Side& side) {
    // Slots are numbered from 1, and all 28 are written whether filled or not, so a hand needs no
    // count of its tiles.
    for (std::size_t k = 1; k <= 28; ++k) WriteTile(out, side.Hand[k]);
    WriteScores(out, side);
}

void ReadHand(ByteReader& in, Side& side) {
    for (std::size_t k = 1; k <= 28; ++k) side.Hand[k] = ReadTile(in, true, "a hand slot");
    ReadScores(in, side);
}

// The values a turn wrote down: each present or not, then its form and value.
void WriteNotes(ByteWriter& out, const TableState& t) {
    out.Bool(t.TileInPlay.has_value());
    if (t.TileInPlay) {
        out.U8(static_cast<std::uint8_t>(t.TileInPlay->form));
        WriteFace(out, t.TileInPlay->face);
    }
    out.Bool(t.TargetEnd.has_value());
    if (t.TargetEnd) WriteLaid(out, *t.TargetEnd);
    out.Bool(t.ChosenCell.has_value());
    if (t.ChosenCell) {
        out.U8(static_cast<std::uint8_t>(t.ChosenCell->form));
        WriteLaid(out, t.ChosenCell->laid);
    }
    out.Bool(t.DrawnTile.has_value());
    if (t.DrawnTile) {
        out.U8(static_cast<std::uint8_t>(t.DrawnTile->form));
        WriteTile(out, t.DrawnTile->tile);
    }
}

// The highest form accepted is passed as last, so a form added after it is refused until the call
// names the new one. A failed read gives the default form rather than a cast of an unknown number.
template <typename Form>
Form ReadForm(ByteReader& in, Form last, const char* what) {
    const int form = in.U8();
    if (form > static_cast<int>(last)) in.Fail(std::string(what) + " has no known form");
    return in.Ok() ? static_cast<Form>(form) : Form{};
}

// Follows WriteNotes step by step. A false flag leaves the note as it was in the table, which is
// empty when ReadSince calls with a fresh one.
void ReadNotes(ByteReader& in, TableState& t) {
    if (in.Bool()) {
        TileNote note;
        note.form = ReadForm(in, TileNote::Form::Laid, "the tile in play");
        note.face = ReadFace(in, "the tile in play");
        t.TileInPlay = note;
    }
    if (in.Bool()) t.TargetEnd = ReadLaid(in, "the target");
    if (in.Bool()) {
        CellNote note;
        note.form = ReadForm(in, CellNote::Form::Free, "the chosen cell");
        note.laid = ReadLaid(in, "the chosen cell");
        t.ChosenCell = note;
    }
    if (in.Bool()) {
        DrawNote note;
        note.form = ReadForm(in, DrawNote::Form::NoneLeft, "the drawn tile");
        // WriteNotes writes an index here for every form, NoneLeft included, so the mark for no
        // tile is refused.
        note.tile = ReadTile(in, false, "the drawn tile").value_or(Tile());
        t.DrawnTile = note;
    }
}

}  // namespace

// A seating merely chosen in the options or held in the snapshot counts too, because the two-seat
// format has no place for it and would lose it.
bool TableCodec::NeedsSeats(const TableState& t) {
    return t.Players != Seating::Two || t.options.seating != Seating::Two ||
           (t.Snapshot && t.Snapshot->seating != Seating::Two);
}

void TableCodec::WriteSeats(ByteWriter& out, const TableState& t) {
    out.U8(static_cast<std::uint8_t>(t.Players));
    out.U8(static_cast<std::uint8_t>(t.options.seating));
    // A 0 here means that there is no snapshot; ReadSeats relies on that.
    out.U8(t.Snapshot ? static_cast<std::uint8_t>(t.Snapshot->seating) : 0);
    out.U8(static_cast<std::uint8_t>(t.ToMove));
    out.U8(static_cast<std::uint8_t>(t.NextOpener));
    for (const ExtraSeat& seat : t.MoreSeats) {
        WriteHand(out, seat.side);
        WriteLacks(out, seat.lacks);
    }
}

// Needs the snapshot to be in the table already, to compare it with the seating read for it. All
// five numbers are checked before the table is changed.
void TableCodec::ReadSeats(ByteReader& in, TableState& t) {
    const int players = in.U8();
    const int chosen = in.U8();
    const int snapshot = in.U8();
    const int toMove = in.U8();
    const int opener = in.U8();
    if (!in.Ok()) return;
    // The last test makes both sides agree: a 0 with a snapshot in the table fails, and so does a
    // seating without one.
    if (!Seats::IsSeating(players) || !Seats::IsSeating(chosen) || (snapshot != 0 && !Seats::IsSeating(snapshot)) ||
        (snapshot != 0) != t.Snapshot.has_value()) {
        in.Fail("the table names no seating known");
        return;
    }
    // Only the range 0 to 3 is checked here; Problem later insists that the player is to move.
    if (toMove > 3 || opener > 3) {
        in.Fail("the table names a seat it cannot have");
        return;
    }
    t.SeatTable(static_cast<Seating>(players));
    t.options.seating = static_cast<Seating>(chosen);
    if (t.Snapshot) t.Snapshot->seating = static_cast<Seating>(snapshot);
    t.ToMove = static_cast<Seat>(toMove);
    t.NextOpener = static_cast<Seat>(opener);
    for (ExtraSeat& seat : t.MoreSeats) {
        ReadHand(in, seat.side);
        seat.lacks = ReadLacks(in);
    }
}

// The format number is not among the bytes, so the caller must keep it and give it to Read. Format
// 4 differs from format 3 here only by the seats at the end, and any new field has to go into
// ReadSince at the same place.
void TableCodec::Write(ByteWriter& out, const TableState& t, std::uint16_t format) {
    for (std::size_t k = 1; k <= 28; ++k) WriteTile(out, t.FaceDownTiles[k]);
    for (std::size_t k = 1; k <= 28; ++k) WriteTile(out, t.BoneYard[k]);
    for (std::size_t k = 1; k <= 28; ++k) {
        out.Bool(t.OpenEnds[k].has_value());
        if (t.OpenEnds[k]) WriteLaid(out, *t.OpenEnds[k]);
    }
    WriteHand(out, t.Player);
    WriteHand(out, t.Computer);
    WriteBoard(out, t.board);
    WriteDeal(out, t);
    WriteTurn(out, t);
    WriteNotes(out, t);
    WriteCounts(out, t);
    WriteHistory(out, t.History);
    if (format >= 4) WriteSeats(out, t);
}

TableState TableCodec::Read(ByteReader& in, std::uint16_t format) {
    TableState t = format == kFirstFormat ? FirstFormat::Read(in) : ReadSince(in, format);
    // Formats 1 and 2 carry no record of moves, so one is started from the board: 5 laid cells
    // give a record starting at 5.
    if (format < 3) t.History = MoveHistory::StartingAt(static_cast<int>(t.board.LaidCells().size()));
    return t;
}

TableState TableCodec::ReadSince(ByteReader& in, std::uint16_t format) {
    TableState t;
    for (std::size_t k = 1; k <= 28; ++k) {
        // A gap is refused here but allowed in the bone yard below, where an entry may have been
        // taken. Tiles dealt twice pass this step and are caught by Problem.
        t.FaceDownTiles[k] = ReadTile(in, false, "a face-down tile").value_or(Tile());
    }
    for (std::size_t k = 1; k <= 28; ++k) t.BoneYard[k] = ReadTile(in, true, "a bone yard entry");
    for (std::size_t k = 1; k <= 28; ++k) {
        if (in.Bool()) t.OpenEnds[k] = ReadLaid(in, "a laid tile");
    }
    ReadHand(in, t.Player);
    ReadHand(in, t.Computer);
    t.board = ReadBoard(in, false);
    ReadDeal(in, t);
    ReadTurn(in, t);
    ReadNotes(in, t);
    ReadCounts(in, t);
    // Later formats only append, so an older table simply stops earlier and keeps the defaults of
    // TableState for the rest.
    if (format >= 3) t.History = ReadHistory(in, format >= 4);
    if (format >= 4) ReadSeats(in, t);
    return t;
}

namespace {
// How many tiles a hand holds in its first slots, with every slot after them empty; -1 when a
// slot is empty before a tile.
int PickedCount(const HandTiles& hand) {
    int count = 0;
    while (count < 28 && hand[static_cast<std::size_t>(count + 1)]) ++count;
    // Looks for a tile beyond the first gap. Tiles in slots 1, 2 and 3 give 3, while tiles in
    // slots 1, 2 and 4 stop the count at 2 and give -1 at slot 4.
    for (int k = count + 1; k <= 28; ++k) {
        if (hand[static_cast<std::size_t>(k)]) return -1;
    }
    return count;
}
}  // namespace

// Meant for a table read without failure. The checks run in turn and the first one that fails
// supplies the message.
std::string TableCodec::Problem(const TableState& t) {
    std::uint32_t faceDown = 0;
    for (std::size_t k = 1; k <= 28; ++k) {
        faceDown |= t.FaceDownTiles[k].Bit();
        // An empty entry is a tile already taken; one that is present must still match the
        // face-down tile of the same number.
        if (t.BoneYard[k] && !(*t.BoneYard[k] == t.FaceDownTiles[k])) {
            return "bone yard entry " + std::to_string(k) + " is not the tile dealt there";
        }
    }
    // With 28 tiles and 28 bits, a repeated tile leaves some bit unset, so this one comparison
    // proves that each tile is there once.
    if (faceDown != (1u << 28) - 1) return "a tile is dealt twice face down";
    const std::span<const Seat> seats = t.SeatsInPlay();
    // A match is scored as it ends, and the next deal sets the match scores to 0 again inside
    // the same click: between clicks they are always 0.
    for (const Seat seat : seats) {
        if (t.Of(seat).MatchScore != 0) return "a match score is set while a match is in play";
    }
    // Before the first tile of a match is laid nothing has been counted, passed or chosen.
    if (!TableCheck::AnyRecord(t)) {
        for (const Seat seat : seats) {
            const Side& side = t.Of(seat);
            if (side.CountPoints != 0 || side.Passed) return "a side counted or passed before the opening";
            if (t.LacksOf(seat).count != 0) return "a turn was taken before the opening";
        }
        if (t.SpotChosen || t.History.Count() != 0) {
            return "a turn was taken before the opening";
        }
    }
    if (t.Picking && (t.FieldShown || t.ScoresShown || TableCheck::AnyRecord(t))) {
        return "the hands are still being picked with the match under way";
    }
    // Each pick of the player is answered by one of the computer's, and both fill their hands
    // from the first slot on; picking ends once the computer's ninth slot is filled at the
    // latest.
    if (t.Picking) {
        const int picked = PickedCount(t.Player.Hand);
        for (const Seat seat : seats) {
            // A broken hand gives -1 and two broken hands would compare equal, hence the separate
            // test below 0. Three tiles in each hand pass, three against two do not, and a full
            // hand is refused because picking would have ended with it.
            if (picked < 0 || picked != PickedCount(t.Of(seat).Hand) || picked >= Seats::LargestHand(t.Players)) {
                return "the hands being picked are not the picks of a deal";
            }
        }
    }
    if (t.MatchScored || t.ComputerHandShown) return "a match is over while it is still played";
    // Between clicks the other seats have played: it is the player's turn.
    if (t.ToMove != Seat::Player) return "a seat other than the player's is to move between clicks";
    const std::vector<std::string> problems = TableCheck::Problems(t);
    // The engine's own check can find several problems, but only the first is reported.
    return problems.empty() ? std::string() : problems.front();
}

}  // namespace dominoes
