/*
 * Saves the game and takes it up again, using last_, the bytes last read or written, to skip saves
 * that would change nothing.
 */
#include "GameKeeper.h"

#include <QFile>

#include "Game.h"
#include "SavedGame.h"

namespace dominoes {

namespace {
// The span only points into the array, which must outlive it.
std::span<const std::uint8_t> View(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}
}  // namespace

GameKeeper::Start GameKeeper::Resume(Game& game) {
    const std::optional<QByteArray> bytes = files_.Read(PlayerFiles::kGame);
    if (!bytes) return Start::NewDeal;
    const SavedGame::Loaded loaded = SavedGame::Decode(View(*bytes));
    if (!loaded.game) {
        // Moved away first, so that a later Keep does not overwrite the damaged file.
        files_.SetAside(PlayerFiles::kGame);
        return Start::Damaged;
    }
    last_ = *bytes;
    if (!loaded.game->InProgress()) return Start::NewDeal;
    loaded.game->RestoreInto(game);
    return Start::Resumed;
}

void GameKeeper::Keep(const Game& game) {
    const auto encoded = SavedGame::Encode(SavedGame::Of(game));
    if (!encoded) {
        Forget();
        return;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(encoded->data()),
                           static_cast<qsizetype>(encoded->size()));
    if (bytes == last_) return;
    if (watch_) watch_(bytes);
    // After a failed write last_ stays as it was, so the next Keep tries again.
    if (files_.Write(PlayerFiles::kGame, bytes)) last_ = bytes;
}

void GameKeeper::Forget() {
    QFile::remove(files_.PathOf(PlayerFiles::kGame));
    last_.clear();
}

}  // namespace dominoes
