/*
 * Finds the play made among the entries of PlayAdvice and compares its chance with the best one.
 * Judge stores both chances, and Lost and Marked work from them later without a new search.
 */
#include "PlayVerdict.h"

#include "PlayAdvice.h"

namespace dominoes::ai {

namespace {

bool Same(const LegalPlay& play, const TileLaid& laid) {
    return play.slot == laid.slot && play.cell.column == laid.cell.column &&
           play.cell.row == laid.cell.row;
}

}  // namespace

double PlayVerdict::Lost() const {
    const double lost = (best - made) * 100.0;
    return lost > 0 ? lost : 0.0;
}

PlayVerdict::Mark PlayVerdict::Marked() const {
    // 0.6 - 0.5 comes to 9.999... points: a hair below an edge is on it.
    const double lost = Lost() + 1e-9;
    // The higher edge comes first, since a loss of 30 points passes both; 0.62 against 0.50 loses
    // 12 and is a Mistake.
    if (lost >= kBlunder) return Mark::Blunder;
    if (lost >= kMistake) return Mark::Mistake;
    return Mark::None;
}

std::optional<PlayVerdict> PlayVerdict::Judge(const TableState& before, const TileLaid& laid,
                                              const MasterPlayer& master) {
    if (laid.opening) return std::nullopt;
    const std::vector<PlayAdvice::Entry> advice = PlayAdvice::For(before, laid.seat, master);
    const PlayAdvice::Entry* made = nullptr;
    const PlayAdvice::Entry* best = nullptr;
    for (const PlayAdvice::Entry& entry : advice) {
        if (made == nullptr && Same(entry.play, laid)) made = &entry;
        // The earlier of equal chances, as the Master chooses.
        if (best == nullptr || entry.win > best->win) best = &entry;
    }
    if (made == nullptr) return std::nullopt;
    PlayVerdict verdict;
    verdict.best = best->win;
    verdict.made = made->win;
    verdict.play = made->play;
    verdict.choices = static_cast<int>(advice.size());
    // Compares entries, not chances: a later play that ties the best gives false here, yet leaves
    // preferred empty, so Matched() holds.
    verdict.mastersChoice = made == best;
    if (made->win < best->win) verdict.preferred = best->play;
    return verdict;
}

}  // namespace dominoes::ai
