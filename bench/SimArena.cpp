/*
 * Plays simulated matches: SimGame deals, opens and answers for both seats, while
 * SimMatch::PlayOut runs the turns. That step serves whole games with running totals, a count of
 * how greedy matches end, and a collection of recorded positions. PlayGame and PrintOutcomes first
 * turn the version into a layout type, then enter the matching template. Decision counts, times
 * and calibration pairs build up in the arena from one finished game to the next.
 */
#include "SimArena.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "LayoutOf.h"
#include "MasterYardsticks.h"
#include "SimGame.h"
#include "Versions.h"

namespace dominoes::bench {

using sim::SimGame;
using Brain = SimArena::Brain;
namespace tiles = ai::tiles;
using ai::SimMatch;

std::string_view SimArena::Name(Brain brain) {
    switch (brain) {
        case Brain::Master: return "master";
        case Brain::Expert: return "expert";
        case Brain::Greedy: return "greedy";
        case Brain::Previous: return "previous";
        case Brain::Seer: return "seer";
    }
    return "?";
}

// Compares with what Name returns, so each spelling is kept in one place; a brain left out of this
// list could not be found by its name.
std::optional<SimArena::Brain> SimArena::Named(std::string_view name) {
    for (const Brain brain : {Brain::Master, Brain::Expert, Brain::Greedy, Brain::Previous, Brain::Seer}) {
        if (Name(brain) == name) return brain;
    }
    return std::nullopt;
}

SimArena::SimArena(Version version, HandSize handSize, ai::SearchSettings settings)
    : version_(version), handSize_(handSize), settings_(settings), previous_(PreviousMaster(settings)) {}

template <class Layout>
double SimArena::Game(Brain computer, Brain player, std::uint64_t seed) {
    // Seat 0 is the player and seat 1 the computer, hence the swapped order here and total[1] as
    // the computer's score below.
    SimGame<Layout> g(version_, handSize_, *this, {player, computer}, seed);
    g.playLog = playLog_;
    // Where the winner of a match opens the next (Big Six), with its own choice; -1 while the
    // highest double opens.
    int chooser = -1;
    const bool winnerOpens = Versions::Of(version_).opening == VersionInfo::Opening::WinnerChooses;
    std::vector<double> predicted;  // the computer's chance before each later match
    for (;;) {
        SimMatch<Layout> m;
        // Deal gives -1 when the highest double must open and neither hand holds one. The random
        // state has moved on by then, so the next attempt shuffles differently.
        int opener = g.Deal(m, chooser);
        while (opener < 0) opener = g.Deal(m, chooser);
        const ai::MatchResult r = m.PlayOut(version_, g);
        g.total[0] += r.score[0];
        g.total[1] += r.score[1];
        // Seen from the computer's side, and negative while the game goes on.
        const double result = ai::Scoring::GameResult(g.total[1], g.total[0], g.Limit());
        if (result >= 0) {
            decisions_ += g.decisions;
            decisionSeconds_ += g.decisionSeconds;
            for (std::size_t b = 0; b < kBrains; ++b) times_[b].Add(g.times[b]);
            // The result is known only now, so each earlier prediction is paired with it here. A
            // game of three matches adds two pairs, a game of one match none.
            for (double p : predicted) calibration_.push_back({p, result});
            return result;
        }
        // A match without a winner sets this back to -1, and the highest double opens the next
        // one.
        if (winnerOpens) chooser = r.winner;
        using Opener = ai::GameOdds::Opener;
        const Opener next = chooser < 0 ? Opener::HighestDouble
                                          : chooser == tiles::kComputer ? Opener::Own : Opener::Other;
        predicted.push_back(ai::GameOdds::WinChance(version_, handSize_, g.Limit(), g.total[1],
                                                    g.total[0], next));
    }
}

double SimArena::PlayGame(Brain computer, Brain player, std::uint64_t seed) {
    return ai::WithLayoutOf(version_, [&]<class Layout>() { return Game<Layout>(computer, player, seed); });
}

template <class Layout>
void SimArena::Outcomes(int matches, std::uint64_t seed) {
    SimGame<Layout> g(version_, handSize_, *this, {Brain::Greedy, Brain::Greedy}, seed);
    // Keyed by the opener's score, the other side's score, and who won: 0 the opener, 1 the other
    // side, -1 neither.
    std::map<std::tuple<int, int, int>, int> seen;
    // Where the winner opens the next match (Big Six), a match is opened by the side that chose
    // its tile; elsewhere by the double.
    const bool winnerOpens = Versions::Of(version_).opening == VersionInfo::Opening::WinnerChooses;
    for (int i = 0; i < matches; ++i) {
        SimMatch<Layout> m;
        // No earlier match decides who opens here, so the seat is drawn at random.
        const int chooser = winnerOpens ? static_cast<int>(g.random.Below(2)) : -1;
        int opener = g.Deal(m, chooser);
        while (opener < 0) opener = g.Deal(m, chooser);
        const ai::MatchResult r = m.PlayOut(version_, g);
        // Seats become roles: with opener 1 and winner 1 this is 0, and score[1] comes first in
        // the key.
        const int winner = r.winner < 0 ? -1 : (r.winner == opener ? 0 : 1);
        ++seen[{r.score[static_cast<std::size_t>(opener)], r.score[static_cast<std::size_t>(1 - opener)], winner}];
    }
    for (const auto& [key, count] : seen) {
        std::printf("{%d, %d, {%d, %d, %d, %d}},\n", static_cast<int>(version_), static_cast<int>(handSize_),
                    std::get<0>(key), std::get<1>(key), std::get<2>(key), count);
    }
}

template <class Layout>
SimArena::PositionSet<Layout> SimArena::Positions(int count, std::uint64_t seed, Brain brain) {
    SimGame<Layout> g(version_, handSize_, *this, {brain, brain}, seed);
    PositionSet<Layout> set;
    g.record = &set.inputs;
    g.recordLacks = &set.lacks;
    g.recordOtherHands = &set.otherHands;
    // The count is checked between matches, so the last one may overshoot and the resizing below
    // cuts all three lists to the same length. Totals are never added up here, so every position
    // is recorded at 0 to 0.
    while (static_cast<int>(set.inputs.size()) < count) {
        SimMatch<Layout> m;
        int opener = g.Deal(m, -1);
        while (opener < 0) opener = g.Deal(m, -1);
        m.PlayOut(version_, g);
    }
    set.inputs.resize(static_cast<std::size_t>(count));
    set.lacks.resize(static_cast<std::size_t>(count));
    set.otherHands.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < set.inputs.size(); ++i) set.inputs[i].lacks = set.lacks[i];
    return set;
}

// The template's body is in this source file, so other sources can link only to the layouts
// instantiated here.
template SimArena::PositionSet<ai::ClassicLayout> SimArena::Positions(int, std::uint64_t, Brain);
template SimArena::PositionSet<ai::BigSixLayout> SimArena::Positions(int, std::uint64_t, Brain);
template SimArena::PositionSet<ai::EndToEndLayout> SimArena::Positions(int, std::uint64_t, Brain);

void SimArena::PrintOutcomes(int matches, std::uint64_t seed) {
    ai::WithLayoutOf(version_, [&]<class Layout>() { Outcomes<Layout>(matches, seed); });
}

}  // namespace dominoes::bench
