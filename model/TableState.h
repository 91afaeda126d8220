#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Board.h"
#include "Menu.h"
#include "Options.h"
#include "Ledger.h"
#include "MoveHistory.h"
#include "Seats.h"
#include "Tile.h"
#include "TurnNotes.h"

namespace dominoes {

// Tables of the game are indexed 1..28, as the rules count; entry 0 is never used.
template <typename T>
using Table28 = std::array<T, 29>;

// What the next deal opens with: 1 a match in play (the next deal opens by the highest
// double); in Big Six, 2 the player opens the next match, 3 the computer does (at a table of
// more seats, the seat TableState::NextOpener).
enum class Phase : std::uint8_t { Playing = 1, PlayerOpensNext = 2, ComputerOpensNext = 3 };

// A hand by slot: the tile in each slot, none for an empty slot.
using HandTiles = Table28<std::optional<Tile>>;

// One side at the table: its hand by slot, the result of the current
// match, the fives it has counted in it (Big Six), its game total, whether it has passed, and
// the end sum last counted for one of its plays.
struct Side {
    HandTiles Hand{};
    int MatchScore = 0;
    int CountPoints = 0;
    std::int16_t TotalScore = 0;
    bool Passed = false;
    std::optional<int> EndSum;

    bool operator==(const Side&) const = default;
};

// What a side's draws and passes have shown the other side. At each, the side held no tile
// that fitted the board as it was then (the first `laid` tiles laid in the match, under the
// version then in force), except tiles it has drawn since; `drawsSince` counts those draws
// (0 for a pass with the bone yard empty). The oldest are dropped when the record is full.
struct SideLacks {
    struct Lack {
        std::uint8_t laid = 0;
        std::uint8_t drawsSince = 0;
        Version version = Version::Classic;
        bool operator==(const Lack&) const = default;
    };
    static constexpr int kCapacity = 32;
    std::array<Lack, kCapacity> lacks{};
    int count = 0;

    // A draw from the bone yard, made while the board held `laid` tiles.
    void Drew(int laid, Version version);
    // A pass, made while the board held `laid` tiles.
    void Passed(int laid, Version version);

    bool operator==(const SideLacks&) const = default;

private:
    void Note(int laid, Version version, int drawsSince);
};

// A seat beyond the two of the documented game (Across, Left): its side at the table and what
// its draws and passes have shown the others.
struct ExtraSeat {
    Side side;
    SideLacks lacks;
    bool operator==(const ExtraSeat&) const = default;
};

// How the bone yard's count was last put up: not yet in this deal; plainly ("N Left"), as at
// the opening and for ten or more; or, below ten, spaced as after a draw of the player
// (" N  Left") or of the computer ("N  Left").
enum class CountForm : std::uint8_t { Unwritten, Plain, AfterPlayerDraw, AfterComputerDraw };

// The one model of a game. It outlives every rebuild of the table window; the load of the
// window re-initialises the values of a match. A value that has never been written since the
// program started is empty (std::nullopt), which is not the same as 0.
struct TableState {
    // The 28 tiles as they lie face down after the shuffle, position 1 to 28 (the set's order
    // until the first shuffle); the bone yard, by the same positions, holds each tile until it
    // is taken; the ledger of laid tiles.
    Table28<Tile> FaceDownTiles = InSetOrder();
    Table28<std::optional<Tile>> BoneYard{};
    Ledger::Entries OpenEnds{};
    Side Player;
    Side Computer;

    Board board;

    // Where the deal stands, as the player sees it. Picking: the face-down tiles not yet taken
    // lie on the table (those whose bone yard entry still holds its tile). FieldShown: the play
    // field is set up for the match. ScoresShown: the score panel and the bone yard count are
    // up (at the opening tile). MatchScored: the panel shows the match's result instead of the
    // count points. CountShown: the bone yard count is up (down again once the bone yard is
    // empty). ComputerHandShown: the computer's hand lies face up (at a match end). Prompt: the
    // hand size the prompt names; none once picking is over (the prompt is then blank).
    bool Picking = false;
    bool FieldShown = false;
    bool ScoresShown = false;
    bool MatchScored = false;
    bool CountShown = false;
    CountForm CountSpacing = CountForm::Unwritten;
    bool ComputerHandShown = false;
    std::optional<HandSize> Prompt;
    // The options in force: the check marks of the option menus.
    Options options;
    // The options carried over a rebuild of the table window (SkillLevel, GameVersion,
    // DrawSize); written just before each rebuild.
    std::optional<Options> Snapshot;

    bool SpotChosen = false;
    std::optional<bool> PlayResult;
    int OpeningSlot = 0;
    std::optional<Phase> GamePhase;

    std::optional<TileNote> TileInPlay;
    std::optional<LaidTile> TargetEnd;
    std::optional<CellNote> ChosenCell;
    std::optional<DrawNote> DrawnTile;

    // The four arm ends last counted (Big Six): left, right, up, down.
    std::optional<std::array<int, 4>> EndValues;

    // The draws and passes of each side in this match, as the other side saw them.
    SideLacks PlayerLacks;
    SideLacks ComputerLacks;
    // The public moves of this match, in order: tiles laid, draws and passes of both sides.
    MoveHistory History;

    // The table in play, seated by the last New from Options, Players; and the seats Across and
    // Left at a table of more than two (both of them, Across empty when three play). The
    // two-seat table holds no extra seat, so it is copied as cheaply as it ever was (the two-seat game's values
    // come first, where they always lay).
    Seating Players = Seating::Two;
    std::vector<ExtraSeat> MoreSeats;
    // At a table of more than two seats: the seat whose turn it is (the computers' turns run
    // inside the player's click, so between clicks it is the player's), and the seat that opens
    // the next Big Six match when GamePhase is 3.
    Seat ToMove = Seat::Player;
    Seat NextOpener = Seat::Computer;

    Side& Of(Seat seat) {
        if (seat == Seat::Player) return Player;
        return seat == Seat::Computer ? Computer : Extra(seat).side;
    }
    const Side& Of(Seat seat) const {
        if (seat == Seat::Player) return Player;
        return seat == Seat::Computer ? Computer : Extra(seat).side;
    }
    SideLacks& LacksOf(Seat seat) {
        if (seat == Seat::Player) return PlayerLacks;
        return seat == Seat::Computer ? ComputerLacks : Extra(seat).lacks;
    }
    const SideLacks& LacksOf(Seat seat) const {
        if (seat == Seat::Player) return PlayerLacks;
        return seat == Seat::Computer ? ComputerLacks : Extra(seat).lacks;
    }
    // The Side that keeps the scores of a seat's side (its lead's: the seat itself, but for
    // Across in Partners, whose team's scores are the player's).
    Side& SideOf(Seat seat) { return Of(Seats::LeadOf(Players, Seats::SideOf(Players, seat))); }
    const Side& SideOf(Seat seat) const { return Of(Seats::LeadOf(Players, Seats::SideOf(Players, seat))); }
    // The seats of the table in play, in turn order.
    std::span<const Seat> SeatsInPlay() const { return Seats::Order(Players); }
    // Seats the table as `seating`: the extra seats empty, the player to move, the opener of a
    // Big Six match the Right seat's as in the two-seat game; nothing else changes.
    void SeatTable(Seating seating);

    // Number of bone yard entries that still hold a tile, and whether none does.
    int BoneYardCount() const;
    bool BoneYardEmpty() const;
    // Tiles held in a side's hand, and whether it holds any.
    int TilesHeld(Seat seat) const;
    bool HoldsTiles(Seat seat) const;
    // Whether face-down tile k (1..28) still lies on the table to be picked.
    bool FaceDown(int k) const;
    // The check marks are the options in force.
    bool Checked(Menu m) const { return IsChecked(options, m); }

    bool operator==(const TableState&) const = default;

    // Positions 1 to 28 holding the tiles in the set's order.
    static constexpr Table28<Tile> InSetOrder() {
        Table28<Tile> tiles{};
        for (int i = 1; i <= 28; ++i) tiles[static_cast<std::size_t>(i)] = Tile::FromIndex(i - 1);
        return tiles;
    }

private:
    // Across's or Left's seat; an empty one for a seat the table does not hold.
    ExtraSeat& Extra(Seat seat);
    const ExtraSeat& Extra(Seat seat) const;
};

}  // namespace dominoes
