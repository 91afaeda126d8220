/*
 * Turns a game with its undo history into the bytes of a saved file and back. Of takes the state
 * out of a running Game and RestoreInto puts it back, while Encode and Decode go between that
 * state and bytes, so the two must keep the same fields in the same order. Decode hands one
 * ByteReader to its helpers and looks at its failure state between steps; a game comes out only
 * when nothing failed. The random source is kept as one seed and counts of draws, from which
 * Decode rebuilds the source of each position.
 */
#include "SavedGame.h"

#include <algorithm>
#include <array>

#include "ByteReader.h"
#include "ByteWriter.h"
#include "FileEnvelope.h"
#include "TableCheck.h"
#include "TableCodec.h"

namespace dominoes {

namespace {

// Encode wraps the contents under this kind and Decode asks for the same one, so a change here
// makes files already saved unreadable.
constexpr FileEnvelope::Kind kKind = {'G', 'A', 'M', 'E'};

// A kept move is written by its kind: 0 a tile of a hand slot, 1 a draw, 2 a pass.
constexpr std::array<Command::Kind, 3> kMoveKinds = {Command::Kind::HandSlot,
                                                     Command::Kind::BoneYard, Command::Kind::Pass};

// The kind goes out as its index in kMoveKinds, so the order of that list is part of the file
// format. A draw with slot 0 and no cell is written as 1, 0 and a false flag; a cell adds its
// column and row.
void WriteMove(ByteWriter& out, const PlayerMove& move) {
    const auto kind = std::find(kMoveKinds.begin(), kMoveKinds.end(), move.click.kind);
    out.U8(static_cast<std::uint8_t>(kind - kMoveKinds.begin()));
    out.U8(static_cast<std::uint8_t>(move.click.slot));
    out.Bool(move.cell.has_value());
    if (move.cell) {
        out.U8(static_cast<std::uint8_t>(move.cell->column));
        out.U8(static_cast<std::uint8_t>(move.cell->row));
    }
}

// Reads the fields in WriteMove's order and reports a bad move through the reader. The move
// returned after a failure is only a filler, so callers must look at in.Ok() before using it.
PlayerMove ReadMove(ByteReader& in) {
    PlayerMove move;
    const int kind = in.U8();
    const int slot = in.U8();
    if (in.Bool()) {
        const int column = in.U8();
        const int row = in.U8();
        move.cell = Board::Cell{column, row};
    }
    if (!in.Ok()) return move;
    if (kind >= static_cast<int>(kMoveKinds.size())) {
        in.Fail("a move of an unknown kind");
        return move;
    }
    move.click.kind = kMoveKinds[static_cast<std::size_t>(kind)];
    move.click.slot = slot;
    const bool handTile = move.click.kind == Command::Kind::HandSlot;
    // A hand tile needs a slot from 1 to 28 and may have a cell; a draw or a pass must have slot 0
    // and no cell. So slot 29 fails for a hand tile, and slot 3 fails for a draw.
    if (handTile ? slot < 1 || slot > 28 : slot != 0 || move.cell) {
        in.Fail("a move names a hand slot or a cell it cannot have");
    } else if (move.cell && !Board::OnBoard(move.cell->column, move.cell->row)) {
        in.Fail("a move names a cell off the board");
    }
    return move;
}

// A position before a move, read with the numbers drawn then; its source is built later.
struct Earlier {
    TableState table;
    std::uint64_t draws = 0;
    PlayerMove move;
};

// Gives 0 on failure, because callers size a vector with the result: a count of 201 where 200 is
// the most fails the reader and allocates nothing.
std::uint16_t Count(ByteReader& in, std::size_t most, const char* what) {
    const std::uint16_t count = in.U16();
    if (count > most) in.Fail(std::string("the file lists too many ") + what);
    return in.Ok() ? count : 0;
}

}  // namespace

// The match key and the last-tile cells do not come from Game, so they stay at their defaults here
// and the caller has to set them.
SavedGame SavedGame::Of(const Game& game) {
    SavedGame saved;
    saved.position = game.Snapshot();
    saved.made = game.MadeMoves();
    saved.undone = game.UndoneMoves();
    return saved;
}

// Hands over the position and the two move lists only; matchKey, computerLast and playerLast
// remain for the caller to use.
void SavedGame::RestoreInto(Game& game) const { game.Restore(position, made, undone); }

bool SavedGame::InProgress() const {
    const TableState& t = position.table;
    for (const Seat seat : t.SeatsInPlay()) {
        if (t.Of(seat).TotalScore != 0) return true;
    }
    // Reached only with all totals at 0, so a score alone would not show that these phases follow
    // an earlier match.
    if (t.GamePhase == Phase::PlayerOpensNext || t.GamePhase == Phase::ComputerOpensNext) {
        return true;
    }
    if (TableCheck::AnyRecord(t)) return true;
    // A tile has been picked.
    for (int k = 1; k <= 28; ++k) {
        if (!t.FaceDown(k)) return true;
    }
    return false;
}

std::optional<std::vector<std::uint8_t>> SavedGame::Encode(const SavedGame& game) {
    // These are the bounds Decode enforces, with made and undone moves sharing one limit: 150 made
    // moves leave room for 50 undone ones.
    if (game.position.random.Draws() > kMaxDraws || game.made.size() + game.undone.size() > kMaxMoves) {
        return std::nullopt;
    }
    // A game of the two-seat table, with no other table chosen, keeps the bytes of format 4;
    // any other needs the seats of format 5.
    bool seats = TableCodec::NeedsSeats(game.position.table);
    // One format serves the whole file, so a single earlier position that needs seats puts all the
    // tables in the newer format.
    for (const MadeMove& made : game.made) seats = seats || TableCodec::NeedsSeats(made.before.table);
    const std::uint16_t format = seats ? kFormat : kTwoSeatFormat;
    const std::uint16_t tableFormat = seats ? TableCodec::kFormat : TableCodec::kTwoSeatFormat;
    ByteWriter out;
    out.U32(game.position.random.Seed());
    out.U64(game.position.random.Draws());
    TableCodec::Write(out, game.position.table, tableFormat);
    out.U16(static_cast<std::uint16_t>(game.made.size()));
    for (const MadeMove& made : game.made) {
        WriteMove(out, made.move);
        // The seed is not repeated, since Decode derives the source of an earlier position from
        // the one seed and this count.
        out.U64(made.before.random.Draws());
        TableCodec::Write(out, made.before.table, tableFormat);
    }
    out.U16(static_cast<std::uint16_t>(game.undone.size()));
    for (const PlayerMove& move : game.undone) WriteMove(out, move);
    out.U64(game.matchKey);
    // The computer's cell goes first, as Decode takes lasts[0] for it. An absent cell is still
    // written, as two zeros, which Decode insists on.
    for (const std::optional<Board::Cell>& last : {game.computerLast, game.playerLast}) {
        out.Bool(last.has_value());
        out.U8(static_cast<std::uint8_t>(last ? last->column : 0));
        out.U8(static_cast<std::uint8_t>(last ? last->row : 0));
    }
    return FileEnvelope::Wrap(kKind, format, out.Bytes());
}

SavedGame::Loaded SavedGame::Decode(std::span<const std::uint8_t> bytes) {
    const FileEnvelope::Opened opened = FileEnvelope::Open(bytes, kKind, kFormat);
    if (!opened.problem.empty()) return {std::nullopt, opened.problem};
    ByteReader in(opened.contents);
    // Format 3 keeps its tables as format 2 did; format 4 keeps them with the record of moves,
    // format 5 with the seats too.
    const std::uint16_t tableFormat = opened.version >= 5   ? TableCodec::kFormat
                                      : opened.version == 4 ? TableCodec::kTwoSeatFormat
                                                            : std::min<std::uint16_t>(opened.version, 2);
    const std::uint32_t seed = in.U32();
    const std::uint64_t draws = in.U64();
    if (draws > kMaxDraws) in.Fail("the random source has drawn more numbers than any game keeps");
    const TableState table = TableCodec::Read(in, tableFormat);
    std::vector<Earlier> earlier(Count(in, kMaxMoves, "moves to take back"));
    std::uint64_t lastDraws = 0;
    for (Earlier& e : earlier) {
        e.move = ReadMove(in);
        e.draws = in.U64();
        // Counts may repeat but not fall, nor pass the current one: 30, 30 with 57 now is
        // accepted, 57 followed by 30 is not. The unsigned subtractions further down rely on this
        // order.
        if (in.Ok() && (e.draws < lastDraws || e.draws > draws)) {
            in.Fail("the moves to take back are out of order");
        }
        lastDraws = e.draws;
        e.table = TableCodec::Read(in, tableFormat);
        // Stops before a partly read table is judged.
        if (!in.Ok()) break;
        if (const std::string problem = TableCodec::Problem(e.table); !problem.empty()) {
            in.Fail("a position to go back to is unsound: " + problem);
        } else if (e.table.FaceDownTiles != table.FaceDownTiles) {
            in.Fail("a position to go back to belongs to another deal");
        }
    }
    std::vector<PlayerMove> undone(Count(in, kMaxMoves - earlier.size(), "moves to make again"));
    for (PlayerMove& move : undone) move = ReadMove(in);
    const std::uint64_t matchKey = opened.version >= 3 ? in.U64() : 0;
    std::array<std::optional<Board::Cell>, 2> lasts;
    if (opened.version >= 3) {
        for (std::optional<Board::Cell>& last : lasts) {
            const bool marked = in.Bool();
            // Braces evaluate their values from left to right, so the column is read before the
            // row.
            const Board::Cell cell{in.U8(), in.U8()};
            if (in.Ok() && marked && !table.board.IsOccupied(cell.column, cell.row)) {
                in.Fail("a last move is marked where no tile lies");
            } else if (in.Ok() && !marked && (cell.column != 0 || cell.row != 0)) {
                in.Fail("an unmarked last move has a cell");
            }
            if (marked) last = cell;
        }
    }
    // Leftover bytes mean that the contents were not what the counts and flags described.
    if (in.Ok() && !in.AtEnd()) in.Fail("the file has bytes past the game");
    if (in.Ok()) {
        if (const std::string problem = TableCodec::Problem(table); !problem.empty()) {
            in.Fail("the table is unsound: " + problem);
        }
    }
    if (!in.Ok()) return {std::nullopt, in.Problem()};

    // The sources are rebuilt in the order of their draws, each from the one before.
    SavedGame game;
    RandomSource source(seed);
    for (Earlier& e : earlier) {
        // Skips only the distance from the position before. Counts of 30 and 30 with 57 now give
        // skips of 30, 0 and then 27.
        source.Skip(e.draws - source.Draws());
        game.made.push_back(MadeMove{Position{std::move(e.table), source}, e.move});
    }
    source.Skip(draws - source.Draws());
    game.position = Position{table, source};
    game.undone = std::move(undone);
    game.matchKey = matchKey;
    game.computerLast = lasts[0];
    game.playerLast = lasts[1];
    return {std::move(game), std::string()};
}

}  // namespace dominoes
