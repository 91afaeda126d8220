/*
 * Narrows the table to one seat's view, has a Master weigh it, and joins plays and chances by
 * index.
 */
#include "PlayAdvice.h"

#include "SeatViewBuilder.h"
#include "SkillSteps.h"

namespace dominoes::ai {

std::vector<PlayAdvice::Entry> PlayAdvice::For(const TableState& state, Seat seat,
                                               const MasterPlayer& master) {
    const SeatView view = SeatViewBuilder::Build(state, seat);
    std::vector<Entry> advice;
    // A seat that must draw or pass gets an empty list, and the Master is never run.
    if (view.plays.empty()) return advice;
    const std::vector<double> chances = master.Weigh(view);
    advice.reserve(view.plays.size());
    // Relies on Weigh giving one chance per play, in the order of view.plays.
    for (std::size_t i = 0; i < view.plays.size(); ++i) advice.push_back({view.plays[i], chances[i]});
    return advice;
}

std::vector<PlayAdvice::Entry> PlayAdvice::For(const TableState& state, Seat seat) {
    return For(state, seat, MasterPlayer(CoachSettings()));
}

}  // namespace dominoes::ai
