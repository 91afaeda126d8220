/*
 * Turns a side's decisions into clicks on the game. Each step reads the game's state afresh and
 * goes to the pick, the opening or an ordinary turn; the last two get a list of plays, settle on
 * an index into it and click the play at that index. The result of the clicks is passed back, so a
 * caller can stop once nothing is accepted.
 */
#include "PlayerSeat.h"
#include "TablePresenter.h"

#include "SeatViewBuilder.h"
#include "SpotSelection.h"
#include "GameClicks.h"

namespace dominoes::bench {

PlayerSeat::PlayerSeat(Game& game, ArenaSide side, SeatStrategy& strategy,
                       std::uint64_t pickSeed, DecisionTimes& times)
    : game_(game), side_(side), strategy_(strategy, times), times_(times), pick_(pickSeed) {}

// The order matters: the draw pile is tried only after Play has failed, and the pass only after
// the draw click was refused.
bool PlayerSeat::Step() {
    if (game_.Picking()) return Pick();
    if (game_.State().GamePhase == Phase::PlayerOpensNext) return Open();
    if (Play()) return true;
    return ClickDrawPile(game_) || ClickPass(game_);
}

bool PlayerSeat::Pick() {
    std::vector<int> shown;
    for (int k = 1; k <= 28; ++k) {
        if (game_.State().FaceDown(k)) shown.push_back(k);
    }
    // An empty list would make the remainder below divide by zero.
    if (shown.empty()) return false;
    // With tiles 3, 8 and 20 shown and 10 drawn, 10 % 3 = 1 picks tile 8.
    return ClickFaceDownTile(game_, shown[pick_() % shown.size()]);
}

bool PlayerSeat::Open() {
    const SeatView view = SeatViewBuilder::Opening(game_.State(), Seat::Player);
    if (view.plays.empty()) return false;
    std::size_t choice = 0;
    if (ChoosesThroughStrategy(side_)) {
        choice = strategy_.Choose(view);
    } else if (side_ == ArenaSide::Expert) {
        choice = ChooseByRule(side_, view.plays);
    }
    // Beginner opens with its first tile, the first of the hand's slots.
    return ClickPlayerTile(game_, view.plays[choice].slot);
}

bool PlayerSeat::Play() {
    std::vector<LegalPlay> plays;
    std::size_t choice = 0;
    if (ChoosesThroughStrategy(side_)) {
        const SeatView view = SeatViewBuilder::Build(game_.State(), Seat::Player);
        if (view.plays.empty()) return false;
        choice = strategy_.Choose(view);
        plays = view.plays;
    } else {
        // This branch bypasses the timed strategy, so it takes its own time, listing the plays
        // included.
        const double start = DecisionTimes::Now();
        plays = game_.LegalPlaysOf(Seat::Player);
        if (plays.empty()) return false;
        choice = ChooseByRule(side_, plays);
        if (plays.size() >= 2) times_.Add(DecisionTimes::Now() - start);
    }
    // Refers to the local list, so the slot stays valid after the cell click changes the game.
    const LegalPlay& play = plays[choice];
    const auto cell = SpotSelection::CellChoosing(game_.State().board, play.target);
    if (!cell) return false;
    return ClickCell(game_, cell->column, cell->row) && ClickPlayerTile(game_, play.slot);
}

// Returns 0 for an empty list too, so callers check for that first. The strict comparison keeps
// the earliest of equal tiles: 6-1 counts 61 and beats 5-5 at 55.
std::size_t PlayerSeat::ChooseByRule(ArenaSide side, const std::vector<LegalPlay>& plays) {
    if (side != ArenaSide::Expert) return 0;
    std::size_t best = 0;
    for (std::size_t i = 1; i < plays.size(); ++i) {
        const auto number = [](Tile t) { return t.High() * 10 + t.Low(); };
        if (number(plays[i].tile) > number(plays[best].tile)) best = i;
    }
    return best;
}

}  // namespace dominoes::bench
