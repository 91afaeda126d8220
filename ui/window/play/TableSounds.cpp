#include "TableSounds.h"

#include <QTimer>
#include <algorithm>
#include <optional>

#include "WindowOptions.h"

namespace dominoes {

namespace {
std::optional<Sound> EndOf(const std::optional<Seat>& winner, Sound won, Sound lost) {
    if (!winner) return std::nullopt;
    return *winner == Seat::Player ? won : lost;
}
}  // namespace

TableSounds::TableSounds(SoundPlayer& player, const WindowOptions& options, QObject* parent)
    : QObject(parent),
      player_(&player),
      options_(options),
      before_(options.Choices()),
      now_(options.Choices()) {
    clock_.start();
    // A choice from the menu comes straight after the change it made.
    connect(&options_, &WindowOptions::changed, this, [this] {
        before_ = now_;
        now_ = options_.Choices();
    });
    connect(&options_, &WindowOptions::chosen, this, &TableSounds::Chosen);
}

void TableSounds::Chosen() {
    const bool turnedOn = now_.sound && !before_.sound;
    const bool newVolume = now_.sound && now_.volume != before_.volume;
    if (turnedOn || newVolume) Ask(Sound::kPlayerLaid);
}

void TableSounds::Ask(Sound sound, int notBeforeMs) {
    if (!options_.Choices().sound) return;
    const qint64 now = clock_.elapsed();
    const qint64 start = std::max(now + notBeforeMs, nextFree_);
    nextFree_ = start + spacing_.gapMs;
    const int round = round_;
    QTimer::singleShot(static_cast<int>(start - now), this, [this, sound, round] {
        const WindowChoices& choices = options_.Choices();
        if (round != round_ || !choices.sound) return;
        player_->Play(sound, choices.volume);
    });
}

void TableSounds::OnTileLaid(const TileLaid& event) {
    if (event.seat == Seat::Player) {
        Ask(Sound::kPlayerLaid);
        return;
    }
    // The computer's tile is heard as it lands.
    Ask(Sound::kComputerLaid, options_.Choices().animateMoves ? spacing_.travelMs : 0);
}

void TableSounds::OnDraw(Seat /*seat*/, int /*count*/) {
    Ask(Sound::kDraw);
}

void TableSounds::OnPass(Seat /*seat*/) {
    Ask(Sound::kPass);
}

void TableSounds::OnMatchEnded(const MatchEnded& event) {
    if (const auto sound = EndOf(event.winner, Sound::kMatchWon, Sound::kMatchLost)) Ask(*sound);
}

void TableSounds::OnGameEnded(const GameEnded& event) {
    if (const auto sound = EndOf(event.winner, Sound::kGameWon, Sound::kGameLost)) Ask(*sound);
}

void TableSounds::OnNewDeal(DealReason reason) {
    // The table the program opens with is dealt silently: the player's options are not in
    // force yet, and a game taken up may take its place at once. The sounds are made ready
    // then, once the table is up, so that the first one does not wait for its file.
    if (reason == DealReason::Start) {
        QTimer::singleShot(0, this, [this] { player_->Prepare(); });
        return;
    }
    Ask(Sound::kShuffle);
}

void TableSounds::OnRestored() {
    ++round_;
    nextFree_ = clock_.elapsed();
}

}  // namespace dominoes
