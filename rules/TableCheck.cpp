/*
 * Checks a table against the rules its parts must keep between them and describes each breach in a
 * sentence. Problems passes one list through five checks, on seats, tiles, board, phase and
 * recorded moves, and each appends what it finds; an empty list means that none found a breach.
 * The tiles are counted across every place that can hold one, while the board, its list of laid
 * cells, the ledger and the move record are compared with one another. The table is only read.
 */
#include "TableCheck.h"

#include <array>


namespace dominoes {

namespace {

// Where a tile was found: the table and its index, for the message.
struct Place {
    // Kept as a bare pointer, so the name must outlive the ledger; the callers pass string
    // literals.
    const char* table;
    int index;
};

// Gives the form "BoneYard(5)".
std::string At(const char* table, int index) {
    return std::string(table) + "(" + std::to_string(index) + ")";
}

// "6-5": a tile by its pips, high first.
std::string Words(Tile tile) { return std::to_string(tile.High()) + "-" + std::to_string(tile.Low()); }
// "6-5 lying" or "5-6 upright": a face by its pips as laid.
std::string Words(Face face) {
    return std::to_string(face.first) + "-" + std::to_string(face.second) + (face.lying ? " lying" : " upright");
}
// "cell 28,28": a cell by its column and row.
std::string Words(Board::Cell cell) {
    return "cell " + std::to_string(cell.column) + "," + std::to_string(cell.row);
}

// Counts how often each tile turns up and remembers where. Add is called for every tile found,
// then Report names those not found exactly once.
class TileLedger {
public:
    void Add(Tile tile, const char* table, int index) {
        const std::size_t k = static_cast<std::size_t>(tile.Index());
        // Only the first four places are kept, but the count goes on: a tile found five times is
        // reported as in 5 places with four of them named.
        if (count_[k] < kKept) places_[k][static_cast<std::size_t>(count_[k])] = {table, index};
        ++count_[k];
    }

    void Report(std::vector<std::string>& out) const {
        // Goes through the whole set, not the tiles found, since a lost tile has left no trace to
        // start from.
        for (const Tile tile : Tile::All()) {
            const std::size_t k = static_cast<std::size_t>(tile.Index());
            if (count_[k] == 1) continue;
            if (count_[k] == 0) {
                out.push_back("tile " + Words(tile) + " is lost: in no hand, bone yard entry or record");
                continue;
            }
            std::string where;
            for (int i = 0; i < count_[k] && i < kKept; ++i) {
                const Place& p = places_[k][static_cast<std::size_t>(i)];
                where += (i == 0 ? "" : ", ") + At(p.table, p.index);
            }
            out.push_back("tile " + Words(tile) + " is in " + std::to_string(count_[k]) +
                          " places: " + where);
        }
    }

private:
    static constexpr int kKept = 4;
    std::array<int, Tile::kCount> count_{};
    std::array<std::array<Place, kKept>, Tile::kCount> places_{};
};

// Each of the 28 tiles must be in exactly one hand slot, bone yard entry or ledger record. A tile
// laid but not taken out of the hand thus shows up as being in two places.
void CheckTiles(const TableState& s, std::vector<std::string>& out) {
    TileLedger ledger;
    const auto add = [&ledger](const Table28<std::optional<Tile>>& table, const char* name) {
        for (std::size_t k = 1; k <= 28; ++k) {
            if (table[k]) ledger.Add(*table[k], name, static_cast<int>(k));
        }
    };
    add(s.Player.Hand, "PlayerHand");
    add(s.Computer.Hand, "ComputerHand");
    // Guards the two indices below: CheckSeats reports a wrong number of extra seats but does not
    // stop this check from running.
    if (s.MoreSeats.size() == 2) {
        add(s.MoreSeats[0].side.Hand, "AcrossHand");
        add(s.MoreSeats[1].side.Hand, "LeftHand");
    }
    add(s.BoneYard, "BoneYard");
    for (std::size_t k = 1; k <= 28; ++k) {
        // Of() gives the tile whichever way round it lies, so 5-6 and 6-5 count as the same one.
        if (s.OpenEnds[k]) ledger.Add(s.OpenEnds[k]->Of(), "OpenEnds", static_cast<int>(k));
    }
    ledger.Report(out);
}

// The filled cells are those the board lists as laid: each is filled, listed once, and has
// exactly one ledger entry, which lies as the board shows it. With `fullScan` every cell of
// the board is counted too, so that no filled cell escapes the list.
void CheckBoard(const TableState& s, bool fullScan, std::vector<std::string>& out) {
    const Board& board = s.board;
    for (std::size_t i = 1; i <= 28; ++i) {
        const std::optional<LaidTile>& laid = s.OpenEnds[i];
        if (!laid) continue;
        // Tested first, so that the board is asked only about cells it has.
        if (!Board::OnBoard(laid->cell.column, laid->cell.row)) {
            out.push_back("OpenEnds(" + std::to_string(i) + ") lies off the board at " + Words(laid->cell));
        } else if (!board.IsOccupied(laid->cell.column, laid->cell.row)) {
            out.push_back("OpenEnds(" + std::to_string(i) + ") names an empty " + Words(laid->cell));
        }
    }
    // One flag a cell, row by row: the cell in column c of row r is at r * kSize + c.
    std::array<bool, Board::kSize * Board::kSize> listed{};
    for (const Board::Cell& cell : board.LaidCells()) {
        const std::optional<Face> face = board.FaceAt(cell.column, cell.row);
        if (!face) {
            out.push_back(Words(cell) + " is listed as laid but is empty");
            // With no face there is nothing to compare, and the cell stays unmarked.
            continue;
        }
        bool& seen = listed[static_cast<std::size_t>(cell.row * Board::kSize + cell.column)];
        if (seen) out.push_back(Words(cell) + " is listed twice as laid");
        seen = true;
        const auto where = [&] { return Words(cell) + " (" + Words(*face) + ")"; };
        int records = 0;
        for (std::size_t i = 1; i <= 28; ++i) {
            const std::optional<LaidTile>& laid = s.OpenEnds[i];
            if (!laid || !(laid->cell == cell)) continue;
            // Counted before the faces are compared: a record that lies wrongly is still the
            // cell's record, and gets its own message instead of a missing one.
            ++records;
            if (!(laid->face == *face)) {
                out.push_back(where() + " does not lie as OpenEnds(" + std::to_string(i) + ") says, " +
                              Words(laid->face));
            }
        }
        // Catches both a laid tile without a record and two records that name one cell.
        if (records != 1) {
            out.push_back(where() + " has " + std::to_string(records) + " records instead of one");
        }
    }
    // The passes above start from the ledger and from the list, so a filled cell that is in
    // neither shows only in this scan of the whole board.
    if (!fullScan) return;
    for (int row = 0; row < Board::kSize; ++row) {
        for (int column = 0; column < Board::kSize; ++column) {
            if (board.IsOccupied(column, row) &&
                !listed[static_cast<std::size_t>(row * Board::kSize + column)]) {
                out.push_back(Words(Board::Cell{column, row}) + " (" + Words(*board.FaceAt(column, row)) +
                              ") is filled but not listed as laid");
            }
        }
    }
}

// The seats the table holds: the extra seats exactly at a table of more than two, no tile or
// score on a seat the table does not seat, each side's scores on its lead seat alone, the turn
// and the next opener at seats of the table (and as the two-seat game never moves them).
void CheckSeats(const TableState& s, std::vector<std::string>& out) {
    // A table of more than two keeps both extra seats, even if one of them is not seated; such a
    // seat must then be empty, which the loop below checks.
    const std::size_t extra = s.Players == Seating::Two ? 0 : 2;
    if (!Seats::IsSeating(static_cast<int>(s.Players)) || s.MoreSeats.size() != extra) {
        out.push_back("the table holds " + std::to_string(s.MoreSeats.size()) + " extra seats for its seating " +
                      std::to_string(static_cast<int>(s.Players)));
        // The checks that follow rely on the seating and on the extra seats being there.
        return;
    }
    for (const Seat seat : {Seat::Across, Seat::Left}) {
        // The two-seat table has no Side for these seats, so Of must not be asked for one.
        if (extra == 0) break;
        const Side& side = s.Of(seat);
        const bool seated = Seats::Seated(s.Players, seat);
        // The side is looked up only for a seated seat. In Partners Across belongs to the player's
        // team, whose scores the lead keeps, so Across must show zeros.
        const bool lead = seated && Seats::LeadOf(s.Players, Seats::SideOf(s.Players, seat)) == seat;
        const std::string name(Seats::Name(seat));
        if (!seated && (s.TilesHeld(seat) != 0 || side.Passed || s.LacksOf(seat).count != 0)) {
            out.push_back(name + " is no seat of this table but holds tiles or has played");
        }
        if (!lead && (side.MatchScore != 0 || side.CountPoints != 0 || side.TotalScore != 0)) {
            out.push_back(name + " keeps scores that are its side's lead's");
        }
    }
    if (s.Players == Seating::Two) {
        // At two seats these fields have fixed values, which nothing in that game moves.
        if (s.ToMove != Seat::Player || s.NextOpener != Seat::Computer) {
            out.push_back("the two-seat table names a turn or an opener of its own");
        }
        return;
    }
    if (!Seats::Seated(s.Players, s.ToMove)) out.push_back("the seat to move is no seat of this table");
    // Agrees with SeatsFlow::EndOut, which stores a winner here only when it is a computer seat.
    if (!Seats::Seated(s.Players, s.NextOpener) || s.NextOpener == Seat::Player) {
        out.push_back("the seat to open the next match is no computer seat of this table");
    }
}

void CheckPhase(const TableState& s, std::vector<std::string>& out) {
    const bool laid = TableCheck::AnyRecord(s);
    // Before the first opening an unset phase is right, as long as no tile has a record.
    if (!laid && !s.GamePhase) return;
    // Unset becomes 0, which falls outside 1 to 3 and is reported. The branch after it can
    // therefore read GamePhase without testing it again.
    const int phase = s.GamePhase ? static_cast<int>(*s.GamePhase) : 0;
    if (phase < 1 || phase > 3) {
        out.push_back("GamePhase is " + (s.GamePhase ? std::to_string(phase) : "unset") +
                      " after the first opening");
    } else if (laid && *s.GamePhase != Phase::Playing) {
        out.push_back("GamePhase is " + std::to_string(phase) + " while tiles lie on the board");
    }
}

// The record of public moves accounts for the board's tiles: the tiles it found there, then its
// Laid moves, the board's next laid cells in laying order.
void CheckHistory(const TableState& s, std::vector<std::string>& out) {
    const MoveHistory& history = s.History;
    const std::vector<Board::Cell>& cells = s.board.LaidCells();
    if (history.LaidCount() != static_cast<int>(cells.size())) {
        out.push_back("the record of moves accounts for " + std::to_string(history.LaidCount()) +
                      " laid tiles, the board holds " + std::to_string(cells.size()));
        // The walk below steps through `cells` once for each Laid move and could run past its end
        // if the numbers differed.
        return;
    }
    // Skips the tiles that were there before the record began: with 2 of those, the first Laid
    // move must match `cells[2]`, the third tile.
    std::size_t next = static_cast<std::size_t>(history.LaidBefore());
    for (const PublicMove& move : history.Moves()) {
        if (!Seats::Seated(s.Players, move.seat)) {
            out.push_back("the record of moves names a seat this table does not seat");
            return;
        }
        if (move.kind != PublicMove::Kind::Laid) {
            // Draws and passes carry the cell 0,0 and do not advance `next`.
            if (!(move.cell == Board::Cell{0, 0})) out.push_back("a recorded draw or pass names a cell");
            continue;
        }
        if (!(move.cell == cells[next])) {
            out.push_back("the record of moves lays a tile in " + Words(move.cell) + " where tile " +
                          std::to_string(next + 1) + " of the board lies in " + Words(cells[next]));
            // Stops at the first mismatch, since one move out of step would make the later ones
            // look wrong too.
            return;
        }
        ++next;
    }
}

}  // namespace

// Looks at the ledger, not at the board's cells; CheckPhase takes it as the sign that a match has
// begun.
bool TableCheck::AnyRecord(const TableState& s) {
    for (std::size_t i = 1; i <= 28; ++i) {
        if (s.OpenEnds[i]) return true;
    }
    return false;
}

// The order of the calls sets only the order of the messages: each check reads the table afresh
// and runs whatever the others found.
std::vector<std::string> TableCheck::Problems(const TableState& state, bool scanWholeBoard) {
    std::vector<std::string> out;
    CheckSeats(state, out);
    CheckTiles(state, out);
    CheckBoard(state, scanWholeBoard, out);
    CheckPhase(state, out);
    CheckHistory(state, out);
    return out;
}

}  // namespace dominoes
