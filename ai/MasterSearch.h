#pragma once

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "DealSampler.h"
#include "EndgameSolver.h"
#include "GameOdds.h"
#include "PlayClue.h"
#include "PlayLikelihood.h"
#include "PlayoutPolicy.h"
#include "PlayTree.h"
#include "Scoring.h"
#include "SimMatch.h"
#include "SimRandom.h"
#include "Versions.h"

namespace dominoes::ai {

// How much the search may spend, and how its playouts play.
struct SearchSettings {
    int playouts = 40000;    // per decision, shared out among the candidates
    int minSamples = 48;     // deals per candidate, at least
    int maxSamples = 4000;   // and at most
    int randomPercent = 10;  // random plays in the playouts
    // Weigh the deals by how likely the other side's plays were under them.
    bool readPlays = true;
    // Solve the match exactly, instead of playing it out, once little is hidden.
    bool solveEndgames = true;
    // The positions the endgame solver may visit in one decision (all candidates together);
    // past them the decision falls back to the playouts. A count, not a clock: the same input
    // gives the same answer.
    long long endgameNodes = 250000;
    // Play the playouts by the blocking policy (PlayoutPolicy): both sides prefer a play that
    // leaves the other nothing to follow, and doubles weigh more.
    bool blockInPlayouts = true;
    // Read the match's opening: a highest double shows the other side held no higher one, and a
    // tile the other side chose to open with is read as one of its plays.
    bool readOpening = true;
    // Search the rest of the match after each candidate as a tree of both sides' plays
    // (PlayTree) with this weight on the plays tried least; 0 plays every deal out by the
    // policy alone.
    double treeExploration = 0.25;

    bool operator==(const SearchSettings&) const = default;

    // The Master as it played before it read plays, solved endgames, blocked in its playouts,
    // read the opening or searched a tree of plays: the yardstick that every change of the
    // search is measured against. Its budget stays the one it had, whatever the Master's becomes.
    static constexpr SearchSettings Previous() {
        SearchSettings s;
        s.playouts = 40000;
        s.minSamples = 48;
        s.maxSamples = 4000;
        s.randomPercent = 10;
        s.readPlays = false;
        s.solveEndgames = false;
        s.blockInPlayouts = false;
        s.readOpening = false;
        s.treeExploration = 0.0;
        return s;
    }
};

// A play the searching seat may make, as the simulator sees it: the layout once it is laid,
// the tile, and the fives points it scores at once.
template <class Layout>
struct Candidate {
    Layout after;
    int tile = 0;
    int points = 0;
};

// What the search works from: only what the deciding seat may know, and its candidates.
template <class Layout>
struct SearchInput {
    Version version = Version::Classic;
    HandSize handSize = HandSize::Five;
    int gameLimit = 99;
    int me = tiles::kComputer;  // seat index of the deciding side
    TileSet own = 0;            // its hand before the play
    TileSet unseen = 0;
    int otherTiles = 0;
    std::array<int, 2> count{};   // Big Six count points by seat, before the play
    std::array<int, 2> total{};   // game totals by seat
    bool computerPassed = false;  // the computer's pass flag once the play is made
    std::vector<SeatView::Lack> lacks;      // oldest first
    std::vector<PlayClue> clues;            // the other side's plays, oldest first
    std::uint64_t seed = 0;
    std::vector<Candidate<Layout>> candidates;
};

// Flat Monte Carlo over sampled deals: every candidate is played on the same deals, each match
// played out to its end by the playout policy on both sides, and every end scored for the game
// (won, lost or tied when the match decides it, else the chance from the totals). The mean of a
// candidate is the deciding side's chance to win the game after that play; the candidate with
// the best mean wins, ties to the earlier one. The same input gives the same chances and choice.
// Once the bone yard is empty the other hand is known (all the unseen tiles) and, with
// solveEndgames, every candidate's chance is its exact worth instead (EndgameSolver: both sides
// playing their best, every match end scored by Value); should the solver need more positions
// than endgameNodes, the decision is weighed by the playouts as before.
template <class Layout>
class MasterSearch {
public:
    static std::size_t Choose(const SearchInput<Layout>& in, const SearchSettings& settings) {
        if (in.candidates.size() <= 1) return 0;
        return Best(Weigh(in, settings));
    }

    // The same on deals taken from `deals()` (see WeighOn).
    template <class Deals>
    static std::size_t ChooseOn(const SearchInput<Layout>& in, const SearchSettings& settings, Deals&& deals) {
        if (in.candidates.size() <= 1) return 0;
        return Best(WeighOn(in, settings, std::forward<Deals>(deals)));
    }

    // The chance to win the game after each candidate, in the candidates' order, each from 0
    // to 1: the mean of its playouts' worths for the game.
    static std::vector<double> Weigh(const SearchInput<Layout>& in, const SearchSettings& settings) {
        DealSampler sampler(in.unseen, in.otherTiles, in.lacks, Mix(in.seed, 1));
        // With the bone yard empty every deal is the same: the other hand is all the unseen tiles.
        if (!settings.readPlays || in.clues.empty() || in.candidates.size() == 0 || BoneYardEmpty(in)) {
            return WeighOn(in, settings, [&sampler] { return sampler.Next(); });
        }
        const std::vector<DealSampler::Deal> deals = ReadDeals(in, settings, sampler);
        std::size_t next = 0;
        return WeighOn(in, settings, [&deals, &next] { return deals[next++ % deals.size()]; });
    }

    // Deals weighed by how likely the other side's plays were under each: a pool of sampled
    // deals, of which as many as the search plays on are drawn again in proportion to their
    // likelihood (systematic resampling), so a deal the plays make unlikely is seldom played on.
    static std::vector<DealSampler::Deal> ReadDeals(const SearchInput<Layout>& in,
                                                    const SearchSettings& settings, DealSampler& sampler) {
        const int samples = SampleCount(static_cast<int>(in.candidates.size()), settings);
        const int poolSize = samples * kPoolFactor;
        std::vector<DealSampler::Deal> pool(static_cast<std::size_t>(poolSize));
        std::vector<double> weights(pool.size());
        const auto priors = PlayLikelihood::ModelsOf(in.version);
        std::vector<PlayLikelihood> models;
        models.reserve(priors.size());
        for (const PlayLikelihood::Prior& prior : priors) models.emplace_back(in.clues, in.otherTiles, prior.model);
        // Each model's log likelihood of every deal, then the mixture's: a model is weighed by
        // how well it explains the plays over the whole pool, not deal by deal alone.
        std::vector<std::array<double, 3>> logs(pool.size());
        std::array<double, 3> peak{-1e300, -1e300, -1e300};
        for (std::size_t i = 0; i < pool.size(); ++i) {
            pool[i] = sampler.Next();
            for (std::size_t k = 0; k < models.size(); ++k) {
                logs[i][k] = models[k].LogWeight(pool[i].otherHand);
                peak[k] = std::max(peak[k], logs[i][k]);
            }
        }
        // The mixture's likelihood of each deal, all scaled alike (by the best model's best deal).
        const double top = std::max({peak[0], peak[1], peak[2]});
        double total = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            double mixture = 0;
            for (std::size_t k = 0; k < models.size(); ++k) mixture += priors[k].share * std::exp(logs[i][k] - top);
            total += (weights[i] = mixture);
        }
        std::vector<DealSampler::Deal> deals;
        deals.reserve(static_cast<std::size_t>(samples));
        SimRandom random(Mix(in.seed, 3));
        const double step = total / samples;
        double at = step * (static_cast<double>(random.Next() >> 11) * 0x1.0p-53);
        double sum = 0;
        for (std::size_t i = 0; i < pool.size() && static_cast<int>(deals.size()) < samples; ++i) {
            sum += weights[i];
            while (at < sum && static_cast<int>(deals.size()) < samples) {
                deals.push_back(pool[i]);
                at += step;
            }
        }
        while (static_cast<int>(deals.size()) < samples) deals.push_back(pool.back());
        return deals;
    }
    static constexpr int kPoolFactor = 8;

    // The same on deals taken from `deals()`, a DealSampler::Deal each call: the hidden tiles
    // as the seat guesses them (or, for measurements, as they really lie).
    template <class Deals>
    static std::vector<double> WeighOn(const SearchInput<Layout>& in, const SearchSettings& settings,
                                       Deals&& deals) {
        const std::size_t n = in.candidates.size();
        std::vector<double> sums(n, 0.0);
        if (n == 0) return sums;
        if (settings.solveEndgames && BoneYardEmpty(in)) {
            if (std::optional<std::vector<double>> exact = Exact(in, settings.endgameNodes)) return *exact;
        }
        const int samples = SampleCount(static_cast<int>(n), settings);
        SimRandom seeds(Mix(in.seed, 2));
        const PlayoutPolicy policy(settings.randomPercent, settings.blockInPlayouts);
        const int me = in.me;
        const int other = 1 - me;
        std::vector<PlayTree<Layout>> trees;
        if (settings.treeExploration > 0) {
            trees.reserve(n);
            for (std::size_t c = 0; c < n; ++c) trees.emplace_back(samples, settings.treeExploration);
        }
        const auto worth = [&in](const MatchResult& r) { return Value(in, r); };
        for (int s = 0; s < samples; ++s) {
            const DealSampler::Deal deal = deals();
            const std::uint64_t playoutSeed = seeds.Next();
            for (std::size_t c = 0; c < n; ++c) {
                const Candidate<Layout>& cand = in.candidates[c];
                SimMatch<Layout> m;
                m.layout = cand.after;
                m.hands[static_cast<std::size_t>(me)] = in.own & ~tiles::Bit(cand.tile);
                m.hands[static_cast<std::size_t>(other)] = deal.otherHand;
                m.yard = deal.yard;
                m.yardEnd = static_cast<std::uint8_t>(deal.yardCount);
                m.count = in.count;
                m.count[static_cast<std::size_t>(me)] += cand.points;
                m.computerPassed = in.computerPassed;
                m.toMove = other;
                if (!trees.empty()) {
                    SimRandom random(playoutSeed);
                    sums[c] += trees[c].Visit(in.version, m, me, policy, random, worth);
                    continue;
                }
                SimRandom random(playoutSeed);
                sums[c] += Value(in, Finish(in.version, m, policy, random));
            }
        }
        for (double& sum : sums) sum = std::clamp(sum / samples, 0.0, 1.0);
        return sums;
    }

    // Whether the bone yard is empty: then the other hand is all the unseen tiles.
    static bool BoneYardEmpty(const SearchInput<Layout>& in) {
        return std::popcount(in.unseen) == in.otherTiles;
    }

    // The exact chance of every candidate once the bone yard is empty (EndgameSolver), in the
    // candidates' order; nothing when the solver needed more than `nodeBudget` positions for
    // them all. `nodes`, when given, receives the positions visited.
    static std::optional<std::vector<double>> Exact(const SearchInput<Layout>& in, long long nodeBudget,
                                                    long long* nodes = nullptr) {
        const auto worth = [&in](const MatchResult& r) { return Value(in, r); };
        EndgameSolver<Layout, decltype(worth)> solver(in.version, in.me, worth, nodeBudget);
        std::vector<double> chances;
        chances.reserve(in.candidates.size());
        const int me = in.me;
        for (const Candidate<Layout>& cand : in.candidates) {
            SimMatch<Layout> m;
            m.layout = cand.after;
            m.hands[static_cast<std::size_t>(me)] = in.own & ~tiles::Bit(cand.tile);
            m.hands[static_cast<std::size_t>(1 - me)] = in.unseen;
            m.count = in.count;
            m.count[static_cast<std::size_t>(me)] += cand.points;
            m.computerPassed = in.computerPassed;
            m.toMove = 1 - me;
            const std::optional<double> v = solver.Solve(m);
            if (!v) break;
            chances.push_back(std::clamp(*v, 0.0, 1.0));
        }
        if (nodes != nullptr) *nodes = solver.Nodes();
        if (solver.Aborted()) return std::nullopt;
        return chances;
    }

    // The index of the best chance, the earlier of equal ones.
    static std::size_t Best(const std::vector<double>& chances) {
        std::size_t best = 0;
        for (std::size_t c = 1; c < chances.size(); ++c) {
            if (chances[c] > chances[best]) best = c;
        }
        return best;
    }

    static int SampleCount(int candidates, const SearchSettings& settings) {
        const int share = settings.playouts / (candidates > 0 ? candidates : 1);
        return std::clamp(share, settings.minSamples, settings.maxSamples);
    }

    // Plays the match out from the candidate, the deciding side having just played.
    static MatchResult Finish(Version version, SimMatch<Layout>& m, const PlayoutPolicy& policy,
                              SimRandom& random) {
        const int justPlayed = 1 - m.toMove;
        if (m.hands[static_cast<std::size_t>(justPlayed)] == 0) {
            return Scoring::WentOut(version, justPlayed,
                                    tiles::HandPips(m.hands[static_cast<std::size_t>(m.toMove)]),
                                    m.count);
        }
        struct Players {
            const PlayoutPolicy& policy;
            SimRandom& random;
            Move Choose(int seat, const SimMatch<Layout>& match, TileSet playable) {
                return policy.Choose(match.layout, playable, random, match.hands[static_cast<std::size_t>(1 - seat)]);
            }
            void Drew(int, const SimMatch<Layout>&) {}
            void Passed(int, const SimMatch<Layout>&) {}
        } players{policy, random};
        return m.PlayOut(version, players);
    }

    // The worth of a match's end for the game, to the deciding side.
    static double Value(const SearchInput<Layout>& in, const MatchResult& r) {
        const auto me = static_cast<std::size_t>(in.me);
        const int own = in.total[me] + r.score[me];
        const int other = in.total[1 - me] + r.score[1 - me];
        const double result = Scoring::GameResult(own, other, in.gameLimit);
        if (result >= 0) return result;
        GameOdds::Opener opener = GameOdds::Opener::HighestDouble;
        if (Versions::Has(kWinnerOpens, in.version) && r.winner >= 0) {
            opener = r.winner == in.me ? GameOdds::Opener::Own : GameOdds::Opener::Other;
        }
        return GameOdds::WinChance(in.version, in.handSize, in.gameLimit, own, other, opener);
    }

    // The versions where the winner of a match opens the next, known to the compiler: asked at
    // the end of every playout.
    static constexpr std::uint32_t kWinnerOpens = Versions::BitsWhere(
        [](const VersionInfo& v) { return v.opening == VersionInfo::Opening::WinnerChooses; });

    static std::uint64_t Mix(std::uint64_t seed, std::uint64_t stream) {
        SimRandom r(seed ^ (stream * 0xD1B54A32D192ED03ull));
        return r.Next();
    }
};

}  // namespace dominoes::ai
