#include "MatchPlayer.h"

#include <optional>

#include "LegalPlays.h"
#include "SpotSelection.h"

namespace dominoes::bench {

namespace {
// A match takes far fewer clicks than this; more means the player is going round in circles.
constexpr long long kClickBound = 20000;
}  // namespace

bool MatchPlayer::PlayMatch() {
    const long long endedBefore = matchesEnded_;
    const long long start = clicks_;
    while (matchesEnded_ == endedBefore) {
        if (!Step() || clicks_ - start > kClickBound) return false;
    }
    return true;
}

bool MatchPlayer::Make(Click click) {
    ++clicks_;
    return clicker_ ? clicker_(click) : PlayOn(click, game_);
}

bool MatchPlayer::Step() {
    const TableState& s = game_.State();
    if (game_.Picking()) {
        for (int k = 1; k <= 28; ++k) {
            if (s.FaceDown(k)) {
                const Click click = Click::FaceDown(k);
                if (record_ != nullptr) record_->push_back(click);
                return Make(click);
            }
        }
    }
    if (s.board.LaidCells().empty()) {
        // The player opens the match: any tile goes in the centre.
        for (int k = 1; k <= 28; ++k) {
            if (s.Player.Hand[static_cast<std::size_t>(k)]) {
                const Click click = Click::Hand(k);
                if (record_ != nullptr) record_->push_back(click);
                return Make(click);
            }
        }
        return false;
    }
    if (TryPlay()) return true;
    Click click;
    if (game_.CanPlay(Click::Draw())) {
        click = Click::Draw();
    } else if (game_.CanPlay(Click::PassTurn())) {
        click = Click::PassTurn();
    } else {
        return false;
    }
    if (record_ != nullptr) record_->push_back(click);
    return Make(click);
}

bool MatchPlayer::TryPlay() {
    const TableState& s = game_.State();
    // The lowest slot with a play, and for it the newest laid tile: the open ends of a line
    // are the tiles laid last.
    std::optional<LegalPlay> best;
    LegalPlays::ForEach(s, Seat::Player, [&best](const LegalPlay& play) {
        if (best && play.slot != best->slot) return false;
        best = play;
        return true;
    });
    if (!best) return false;
    const auto entry = SpotSelection::CellChoosing(s.board, best->target);
    if (!entry) return false;
    const Click cell = Click::At(entry->column, entry->row);
    const Click slot = Click::Hand(best->slot);
    Make(cell);
    Make(slot);
    if (record_ != nullptr) {
        record_->push_back(cell);
        record_->push_back(slot);
    }
    return true;
}

}  // namespace dominoes::bench
