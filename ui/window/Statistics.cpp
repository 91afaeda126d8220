#include "Statistics.h"

#include "Game.h"

namespace dominoes {

Statistics::Loaded Statistics::Load() {
    const std::optional<QByteArray> bytes = files_.Read(PlayerFiles::kStatistics);
    if (!bytes) return Loaded::Fresh;
    const GameStatistics::Loaded loaded = GameStatistics::Decode(
        {reinterpret_cast<const std::uint8_t*>(bytes->constData()),
         static_cast<std::size_t>(bytes->size())});
    if (!loaded.statistics) {
        files_.SetAside(PlayerFiles::kStatistics);
        numbers_ = GameStatistics();
        return Loaded::Damaged;
    }
    numbers_ = *loaded.statistics;
    return Loaded::Read;
}

void Statistics::NoteHintUsed() {
    if (numbers_.RunningGameUsedHint()) return;
    numbers_.HintUsed();
    Save();
}

void Statistics::Reset() {
    numbers_ = GameStatistics();
    Save();
}

void Statistics::ForgetRunningGame() {
    if (!numbers_.RunningGameUsedHint() && !numbers_.RunningGameUsedUndo()) return;
    numbers_.NewGame();
    Save();
}

void Statistics::OnMatchEnded(const MatchEnded& event) {
    if (event.winner != Seat::Player) return;
    const Options& o = game_.State().options;
    numbers_.MatchWon(o.version, o.skill);
    Save();
}

void Statistics::OnGameEnded(const GameEnded& event) {
    const Options& o = game_.State().options;
    numbers_.GameEnded(o.version, o.skill, event);
    Save();
}

void Statistics::OnNewDeal(DealReason reason) {
    // New leaves the running game uncounted; after a game's end nothing is marked any more.
    if (reason == DealReason::NewGame) ForgetRunningGame();
}

void Statistics::OnRestored() {
    if (numbers_.RunningGameUsedUndo()) return;
    numbers_.UndoUsed();
    Save();
}

void Statistics::Save() {
    const std::vector<std::uint8_t> bytes = numbers_.Encode();
    files_.Write(PlayerFiles::kStatistics,
                 QByteArray(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<qsizetype>(bytes.size())));
}

}  // namespace dominoes
