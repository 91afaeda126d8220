#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Game.h"
#include "TableCodec.h"

namespace dominoes {

// The whole game at one moment, as it is kept between runs of the window version: the table
// (with the options in force), the random source as its seed and the numbers drawn from it,
// and what can be taken back and made again (the undo history).
//
// The file (FileEnvelope kind "GAME", format 4) holds the position, the moves that can be taken
// back, each with the position before it, the undone moves, the key that names the match for
// the statistics (GameStatistics), and the cells of the last tile each side laid (the window's
// frames on them); its tables keep the record of public moves (TableCodec format 3). Formats 1
// and 2 (their tables in TableCodec's formats 1 and 2, no key, no marks) and 3 (tables of
// format 2) are still read; their tables' records begin after the tiles on their boards.
// Reading it trusts nothing: every
// value is read within its range, every position must pass TableCodec::Problem, the moves must
// be moves of the player, the positions before them must belong to the same deal, in order,
// and no number in the file sizes anything beyond a fixed bound.
struct SavedGame {
    static constexpr std::uint16_t kFormat = 5;
    static constexpr std::uint16_t kTwoSeatFormat = 4;
    // Bounds on what a file may hold. A match has far fewer moves of the player; a random
    // source that has drawn more numbers than this (some 25,000 deals since the program
    // started) is not kept, so that a saved game is read back at once.
    static constexpr std::size_t kMaxMoves = 200;
    static constexpr std::uint64_t kMaxDraws = std::uint64_t{1} << 22;

    Position position;
    std::vector<MadeMove> made;
    std::vector<PlayerMove> undone;
    // The name of the match being played, for the statistics; 0 when the file had none.
    std::uint64_t matchKey = 0;
    // Where the last tile of each side lies, framed on the table; each on a laid cell.
    std::optional<Board::Cell> computerLast;
    std::optional<Board::Cell> playerLast;

    bool operator==(const SavedGame&) const = default;

    static SavedGame Of(const Game& game);
    // Puts the game back as it was saved, with its undo history.
    void RestoreInto(Game& game) const;

    // Whether the game is worth taking up again at the next start: a game whose totals are
    // not all 0, or whose match has begun (a tile picked, a tile laid), or where the next Big
    // Six match is opened by its winner. A fresh deal of a new game with nothing played is not
    // (which is also what follows the end of a game: a game that ended is never resumed).
    bool InProgress() const;

    // The file; nothing when the game cannot be kept (its random source is past kMaxDraws).
    static std::optional<std::vector<std::uint8_t>> Encode(const SavedGame& game);

    struct Loaded;
    static Loaded Decode(std::span<const std::uint8_t> bytes);
};

// What reading a file gave: the game, or why the file is not trusted, in plain words.
struct SavedGame::Loaded {
    std::optional<SavedGame> game;
    std::string problem;
};

}  // namespace dominoes
