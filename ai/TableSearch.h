#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "MasterSearch.h"
#include "PlayClue.h"
#include "PlayLikelihood.h"
#include "PlayoutPolicy.h"
#include "SideOdds.h"
#include "SimRandom.h"
#include "SimTable.h"
#include "TableSampler.h"
#include "Versions.h"

namespace dominoes::ai {

// What the search at a table of more than two seats works from: only what the deciding seat may
// know (its own hand, the unseen tiles, every other seat's count of tiles, lacks and plays, the
// sides' scores), and its candidates. Places are in turn order from the player (0), sides as
// Seats numbers them.
template <class Layout>
struct TableInput {
    Version version = Version::Classic;
    HandSize handSize = HandSize::Five;
    int gameLimit = 99;
    Seating seating = Seating::Four;
    int me = 1;  // the deciding seat's place
    TileSet own = 0;
    TileSet unseen = 0;
    std::vector<TableSampler::Hidden> others;   // every other seat, in turn order after me
    std::array<std::vector<PlayClue>, 4> clues;  // each other seat's plays, by place
    std::array<int, 4> count{};  // Big Six count points by side, before the play
    std::array<int, 4> total{};  // game totals by side
    std::uint64_t seed = 0;
    std::vector<Candidate<Layout>> candidates;

    int SeatCount() const { return static_cast<int>(others.size()) + 1; }
    int OwnSide() const { return dominoes::Seats::SideAt(seating, me); }
};

// The Master's choice at a table of more than two seats: flat Monte Carlo as MasterSearch makes
// it for two, on deals of the hidden tiles over every other hand (TableSampler), weighed by how
// likely each seat's plays were under them (PlayLikelihood, each seat read alone and the seats
// together, as independent), every candidate played on the same deals with the same playout
// seeds to the end of the match by the playout policy at every seat (each blocking the seat that
// plays after it), and each end scored for the game: the deciding side's chance to win it
// (SideOdds; in Partners, its team's). The best mean wins, ties to the earlier candidate; the same
// input gives the same chances and choice. There is no endgame solver: with the bone yard empty
// the other hands are still hidden from each other.
template <class Layout>
class TableSearch {
public:
    static std::size_t Choose(const TableInput<Layout>& in, const SearchSettings& settings) {
        if (in.candidates.size() <= 1) return 0;
        return MasterSearch<Layout>::Best(Weigh(in, settings));
    }

    static std::vector<double> Weigh(const TableInput<Layout>& in, const SearchSettings& settings) {
        TableSampler sampler(in.unseen, in.others, MasterSearch<Layout>::Mix(in.seed, 1));
        const bool anyClue = std::any_of(in.clues.begin(), in.clues.end(), [](const auto& c) { return !c.empty(); });
        if (!settings.readPlays || !anyClue || in.candidates.empty()) {
            return WeighOn(in, settings, [&sampler] { return sampler.Next(); });
        }
        const std::vector<TableSampler::Deal> deals = ReadDeals(in, settings, sampler);
        std::size_t next = 0;
        return WeighOn(in, settings, [&deals, &next] { return deals[next++ % deals.size()]; });
    }

    // A pool of deals, drawn again in proportion to how likely every other seat's plays were
    // under each (systematic resampling): each seat's likelihood is the mixture of the ways of
    // play (PlayLikelihood::ModelsOf) on its own hand, and the seats' are multiplied.
    static std::vector<TableSampler::Deal> ReadDeals(const TableInput<Layout>& in, const SearchSettings& settings,
                                                     TableSampler& sampler) {
        const int samples = SampleCount(static_cast<int>(in.candidates.size()), settings);
        const std::size_t poolSize = static_cast<std::size_t>(samples * MasterSearch<Layout>::kPoolFactor);
        const auto priors = PlayLikelihood::ModelsOf(in.version);
        struct Read {
            int place;
            std::vector<PlayLikelihood> models;
        };
        std::vector<Read> reads;
        for (const TableSampler::Hidden& other : in.others) {
            const auto& clues = in.clues[static_cast<std::size_t>(other.place)];
            if (clues.empty()) continue;
            Read read{other.place, {}};
            for (const PlayLikelihood::Prior& prior : priors) read.models.emplace_back(clues, other.tiles, prior.model);
            reads.push_back(std::move(read));
        }
        std::vector<TableSampler::Deal> pool(poolSize);
        // logs[i][r][k]: model k's log likelihood of read seat r's plays in deal i.
        std::vector<std::array<std::array<double, 3>, 4>> logs(poolSize);
        std::array<std::array<double, 3>, 4> peak;
        for (auto& seat : peak) seat.fill(-1e300);
        for (std::size_t i = 0; i < poolSize; ++i) {
            pool[i] = sampler.Next();
            for (std::size_t r = 0; r < reads.size(); ++r) {
                const TileSet hand = pool[i].hands[static_cast<std::size_t>(reads[r].place)];
                for (std::size_t k = 0; k < reads[r].models.size(); ++k) {
                    logs[i][r][k] = reads[r].models[k].LogWeight(hand);
                    peak[r][k] = std::max(peak[r][k], logs[i][r][k]);
                }
            }
        }
        std::vector<double> logWeights(poolSize, 0.0);
        double best = -1e300;
        for (std::size_t i = 0; i < poolSize; ++i) {
            for (std::size_t r = 0; r < reads.size(); ++r) {
                double top = -1e300;
                for (std::size_t k = 0; k < reads[r].models.size(); ++k) top = std::max(top, peak[r][k]);
                double mixture = 0;
                for (std::size_t k = 0; k < reads[r].models.size(); ++k) {
                    mixture += priors[k].share * std::exp(logs[i][r][k] - top);
                }
                logWeights[i] += std::log(std::max(mixture, 1e-300));
            }
            best = std::max(best, logWeights[i]);
        }
        std::vector<double> weights(poolSize);
        double total = 0;
        for (std::size_t i = 0; i < poolSize; ++i) total += (weights[i] = std::exp(logWeights[i] - best));
        std::vector<TableSampler::Deal> deals;
        deals.reserve(static_cast<std::size_t>(samples));
        SimRandom random(MasterSearch<Layout>::Mix(in.seed, 3));
        const double step = total / samples;
        double at = step * (static_cast<double>(random.Next() >> 11) * 0x1.0p-53);
        double sum = 0;
        for (std::size_t i = 0; i < poolSize && static_cast<int>(deals.size()) < samples; ++i) {
            sum += weights[i];
            while (at < sum && static_cast<int>(deals.size()) < samples) {
                deals.push_back(pool[i]);
                at += step;
            }
        }
        while (static_cast<int>(deals.size()) < samples) deals.push_back(pool.back());
        return deals;
    }

    template <class Deals>
    static std::vector<double> WeighOn(const TableInput<Layout>& in, const SearchSettings& settings, Deals&& deals) {
        const std::size_t n = in.candidates.size();
        std::vector<double> sums(n, 0.0);
        if (n == 0) return sums;
        const int samples = SampleCount(static_cast<int>(n), settings);
        SimRandom seeds(MasterSearch<Layout>::Mix(in.seed, 2));
        const PlayoutPolicy policy(settings.randomPercent, settings.blockInPlayouts);
        const bool fives = Versions::Of(in.version).countsFives;
        const auto me = static_cast<std::size_t>(in.me);
        for (int s = 0; s < samples; ++s) {
            const TableSampler::Deal deal = deals();
            const std::uint64_t playoutSeed = seeds.Next();
            for (std::size_t c = 0; c < n; ++c) {
                const Candidate<Layout>& cand = in.candidates[c];
                SimTable<Layout> m;
                m.layout = cand.after;
                m.seating = in.seating;
                m.seats = in.SeatCount();
                m.hands = deal.hands;
                m.hands[me] = in.own & ~tiles::Bit(cand.tile);
                m.yard = deal.yard;
                m.yardEnd = static_cast<std::uint8_t>(deal.yardCount);
                m.count = in.count;
                m.count[static_cast<std::size_t>(in.OwnSide())] += cand.points;
                m.toMove = in.me + 1 == m.seats ? 0 : in.me + 1;
                SimRandom random(playoutSeed);
                sums[c] += Value(in, Finish(fives, m, policy, random));
            }
        }
        for (double& sum : sums) sum = std::clamp(sum / samples, 0.0, 1.0);
        return sums;
    }

    static int SampleCount(int candidates, const SearchSettings& settings) {
        return MasterSearch<Layout>::SampleCount(candidates, settings);
    }

    // Plays the match out from the candidate, the deciding seat having just played.
    static SideResult Finish(bool fives, SimTable<Layout>& m, const PlayoutPolicy& policy, SimRandom& random) {
        const int justPlayed = m.toMove == 0 ? m.seats - 1 : m.toMove - 1;
        if (m.hands[static_cast<std::size_t>(justPlayed)] == 0) {
            return SideScoring::WentOut(fives, m.seating, justPlayed, m.Pips(), m.count);
        }
        struct Players {
            const PlayoutPolicy& policy;
            SimRandom& random;
            Move Choose(int seat, const SimTable<Layout>& table, TileSet playable) {
                return policy.Choose(table.layout, playable, random, table.NextHand(seat));
            }
        } players{policy, random};
        return m.PlayOut(fives, players);
    }

    // The worth of a match's end for the game, to the deciding side.
    static double Value(const TableInput<Layout>& in, const SideResult& r) {
        std::array<int, 4> totals = in.total;
        for (std::size_t side = 0; side < totals.size(); ++side) totals[side] += r.score[side];
        return SideOdds::WinChance(in.version, in.handSize, in.gameLimit, totals, dominoes::Seats::Sides(in.seating),
                                   in.OwnSide(), r.winner);
    }
};

}  // namespace dominoes::ai
