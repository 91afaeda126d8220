#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <random>

#include "Board.h"
#include "PlayerFiles.h"
#include "SavedGame.h"

namespace dominoes {

// Keeps the game in progress in the player's data folder, so that it survives closing the
// program or a crash: after every click that changed the game, before any of its message boxes
// shows, the whole game (SavedGame) is written again, atomically. At the next start the saved
// game is taken up again when it is in progress (SavedGame::InProgress); a game that ended, or a
// new game with nothing played, is not. A file that cannot be trusted is set aside (".bad") and
// a new game is dealt; a file that cannot be read at all (no permission...) is left as it is,
// and this run keeps no game, so that it is never written over.
//
// Each match is named by a key of its own, drawn from a source apart from the game's (the game
// plays exactly the same with or without it), and kept with the game: the statistics count a
// match end once under its key. The frames on the last tile each side laid are kept with it
// too, so that the table comes back as it was left.
class GameKeeper {
public:
    enum class Start { NewDeal, Resumed, Damaged, Unreadable };
    // The cells of the last tile each side laid.
    struct Marks {
        std::optional<Board::Cell> computerLast;
        std::optional<Board::Cell> playerLast;
        bool operator==(const Marks&) const = default;
    };
    // Told the bytes of each save just before they are written (a test logs them).
    using WriteWatch = std::function<void(const QByteArray&)>;

    explicit GameKeeper(const PlayerFiles& files);

    // At start, once the table window is open: the saved game back, or a new deal as it is.
    Start Resume(Game& game);
    // The marks of the game taken up (none after a new deal).
    const Marks& ResumedMarks() const { return resumedMarks_; }
    // The game as it would be written now, with these marks.
    SavedGame Saving(const Game& game, const Marks& marks) const;
    // After a click: writes the game when it differs from what was written last.
    void Keep(const Game& game, const Marks& marks = {});
    // The saved game is no longer wanted (a game that cannot be kept).
    void Forget();

    // Whether games are written at all (not while another copy keeps the files, nor after the
    // saved game could not be read).
    void SetKeeping(bool keeping) { keeping_ = keeping; }
    bool Keeping() const { return keeping_ && readTrouble_ == FileTrouble::None; }
    // Why the saved game could not be read at start, and why the last write failed (None once
    // one succeeded).
    FileTrouble ReadTrouble() const { return readTrouble_; }
    FileTrouble WriteTrouble() const { return writeTrouble_; }

    // The key of the match being played, and a new one for a new deal.
    std::uint64_t MatchKey() const { return matchKey_; }
    void NewMatch();

    void SetWriteWatch(WriteWatch watch) { watch_ = std::move(watch); }

private:
    const PlayerFiles& files_;
    std::vector<std::uint8_t> last_;
    WriteWatch watch_;
    bool keeping_ = true;
    FileTrouble readTrouble_ = FileTrouble::None;
    FileTrouble writeTrouble_ = FileTrouble::None;
    std::mt19937_64 keys_;
    std::uint64_t matchKey_ = 0;
    Marks resumedMarks_;
};

}  // namespace dominoes
