#include "GameKeeper.h"

#include <QFile>

#include "Game.h"

namespace dominoes {

namespace {
std::mt19937_64 KeySource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}
}  // namespace

GameKeeper::GameKeeper(const PlayerFiles& files) : files_(files), keys_(KeySource()) {
    NewMatch();
}

void GameKeeper::NewMatch() {
    do {
        matchKey_ = keys_();
    } while (matchKey_ == 0);
}

GameKeeper::Start GameKeeper::Resume(Game& game) {
    const KeptFile::Contents read = files_.Read(PlayerFiles::kGame);
    if (read.trouble == FileTrouble::Missing) return Start::NewDeal;
    if (read.trouble != FileTrouble::None) {
        readTrouble_ = read.trouble;
        return Start::Unreadable;
    }
    const SavedGame::Loaded loaded = SavedGame::Decode(read.bytes);
    if (!loaded.game) {
        if (keeping_) files_.SetAside(PlayerFiles::kGame);
        return Start::Damaged;
    }
    last_ = read.bytes;
    if (!loaded.game->InProgress()) return Start::NewDeal;
    loaded.game->RestoreInto(game);
    if (loaded.game->matchKey != 0) matchKey_ = loaded.game->matchKey;
    resumedMarks_ = Marks{loaded.game->computerLast, loaded.game->playerLast};
    return Start::Resumed;
}

SavedGame GameKeeper::Saving(const Game& game, const Marks& marks) const {
    SavedGame saved = SavedGame::Of(game);
    saved.matchKey = matchKey_;
    // A mark is kept only on a tile of the board as it stands.
    const Board& board = game.State().board;
    const auto onBoard = [&](const std::optional<Board::Cell>& cell) -> std::optional<Board::Cell> {
        if (cell && board.IsOccupied(cell->column, cell->row)) return cell;
        return std::nullopt;
    };
    saved.computerLast = onBoard(marks.computerLast);
    saved.playerLast = onBoard(marks.playerLast);
    return saved;
}

void GameKeeper::Keep(const Game& game, const Marks& marks) {
    if (!Keeping()) return;
    auto encoded = SavedGame::Encode(Saving(game, marks));
    if (!encoded) {
        Forget();
        return;
    }
    if (*encoded == last_) return;
    if (watch_) {
        watch_(QByteArray(reinterpret_cast<const char*>(encoded->data()),
                          static_cast<qsizetype>(encoded->size())));
    }
    writeTrouble_ = files_.Write(PlayerFiles::kGame, *encoded);
    // A failed write leaves the old file; the game is written again after the next click.
    if (writeTrouble_ == FileTrouble::None) last_ = std::move(*encoded);
}

void GameKeeper::Forget() {
    if (!Keeping()) return;
    QFile::remove(files_.PathOf(PlayerFiles::kGame));
    last_.clear();
}

}  // namespace dominoes
