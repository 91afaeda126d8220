/*
 * Carries a game from one run to the next through one file, and writes it only when its bytes
 * change. Resume loads the file and sets the state the later calls rely on: the bytes on disk, the
 * match key, the marks and any read trouble. Keep then encodes the game after a click and compares
 * it with those bytes. A read trouble turns both Keep and Forget into no-ops, which leaves the
 * file untouched.
 */
#include "GameKeeper.h"

#include "Game.h"
#include "KeptLoader.h"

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

// Draws again on zero, because Resume takes a zero key in a saved game to mean that it has none.
void GameKeeper::NewMatch() {
    do {
        matchKey_ = keys_();
    } while (matchKey_ == 0);
}

GameKeeper::Start GameKeeper::Resume(Game& game) {
    using Load = KeptLoad<SavedGame>;
    Load load = KeptLoader::Load<SavedGame>(files_, PlayerFiles::kGame, keeping_,
                                            [](std::span<const std::uint8_t> bytes) { return SavedGame::Decode(bytes).game; });
    switch (load.found) {
        case Load::Found::Fresh:
            return Start::NewDeal;
        case Load::Found::Unreadable:
            readTrouble_ = load.trouble;
            return Start::Unreadable;
        case Load::Found::Damaged:
            return Start::Damaged;
        case Load::Found::Read:
            break;
    }
    // Remembered even if the game turns out not to be in progress: these bytes are on disk, so
    // Keep need not write the same ones again.
    last_ = std::move(load.bytes);
    const SavedGame& saved = *load.value;
    if (!saved.InProgress()) return Start::NewDeal;
    saved.RestoreInto(game);
    // A saved game without a key goes on under the one drawn in the constructor.
    if (saved.matchKey != 0) matchKey_ = saved.matchKey;
    resumedMarks_ = Marks{saved.computerLast, saved.playerLast};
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
    // A game that cannot be encoded removes the file, so that an earlier position is not resumed
    // in its place.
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
    files_.Remove(PlayerFiles::kGame);
    // With nothing remembered, the next Keep writes even a game equal to the one removed.
    last_.clear();
}

}  // namespace dominoes
