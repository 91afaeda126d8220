#pragma once

#include "MasterSearch.h"
#include "TableSearch.h"
#include "SeatView.h"

namespace dominoes::ai {

// The Master skill: a strong player that is fair by construction, since all it receives is the
// seat's view (at a table of more seats it plays for its side, its partner's hand as hidden as
// the others', by TableSearch) (its own hand, the laid tiles, counts, scores, the other side's lacks and the
// match's public moves, never the other hand or the order of the bone yard). It weighs every legal play, or every opening
// tile, by playing it on many sampled deals to the end of the match and scoring the end for the
// game (MasterSearch). Its chances and choices depend on the view alone, the view's seed
// included.
class MasterPlayer : public SeatStrategy {
public:
    explicit MasterPlayer(SearchSettings settings = {}) : settings_(settings) {}

    // The play with the best of Weigh's chances, the earlier of equal ones; a lone play without
    // a search.
    std::size_t Choose(const SeatView& view) override;

    // The seat's chance to win the game if it makes each of view.plays now, in that order, each
    // from 0 to 1. Empty when there is no play.
    std::vector<double> Weigh(const SeatView& view) const;

    const SearchSettings& Settings() const { return settings_; }

    // The search input for a view, the clues of the other side's plays included
    // (PlayClueReader), and what the opening tells when `settings` read it; exposed for tests and
    // measurements.
    template <class Layout>
    static SearchInput<Layout> Read(const SeatView& view, const SearchSettings& settings = {});
    // The same at a table of more than two seats (TableSearch): every other seat's count of
    // tiles, lacks (the opening's first) and plays.
    template <class Layout>
    static TableInput<Layout> ReadTable(const SeatView& view, const SearchSettings& settings = {});

private:
    SearchSettings settings_;
};

}  // namespace dominoes::ai
