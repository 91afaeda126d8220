#pragma once

#include <QByteArray>
#include <functional>

#include "PlayerFiles.h"

namespace dominoes {

class Game;

// Keeps the game in progress in the player's data folder, so that it survives closing the
// program or a crash: after every click that changed the game, the whole game (SavedGame) is
// written again, atomically. At the next start the saved game is taken up again when it is in
// progress (SavedGame::InProgress); a game that ended, or a new game with nothing played, is
// not. A file that cannot be trusted is set aside (".bad") and a new game is dealt.
class GameKeeper {
public:
    enum class Start { NewDeal, Resumed, Damaged };
    // Told the bytes of each save just before they are written (a test logs them).
    using WriteWatch = std::function<void(const QByteArray&)>;

    explicit GameKeeper(const PlayerFiles& files) : files_(files) {}

    // At start, once the table window is open: the saved game back, or a new deal as it is.
    Start Resume(Game& game);
    // After a click: writes the game when it differs from what was written last.
    void Keep(const Game& game);
    // The saved game is no longer wanted (a game that cannot be kept).
    void Forget();

    const QByteArray& LastWritten() const { return last_; }
    void SetWriteWatch(WriteWatch watch) { watch_ = std::move(watch); }

private:
    const PlayerFiles& files_;
    QByteArray last_;
    WriteWatch watch_;
};

}  // namespace dominoes
