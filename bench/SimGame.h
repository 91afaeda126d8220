#pragma once

// One game inside the Master's simulator for SimArena: the deal, the opening, the seats' brains
// and what each seat knows of the other (its lacks and the clues of its plays).

#include <array>
#include <bit>
#include <cstdio>
#include <ctime>
#include <vector>

#include "ClueLog.h"
#include "DecisionTimes.h"
#include "FivesCount.h"
#include "MasterSearch.h"
#include "OpenedLayout.h"
#include "PlayClueReader.h"
#include "PlayoutPolicy.h"
#include "SimArena.h"

namespace dominoes::bench::sim {
using ai::Move;
using ai::SimMatch;
using ai::SimRandom;
namespace tiles = ai::tiles;

using Brain = SimArena::Brain;

inline double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

template <class Layout>
int OpeningPoints(const Layout& layout) {
    if constexpr (Layout::kCountsFives) {
        return FivesCount::FivesPoints(layout.EndSum());
    } else {
        return 0;
    }
}

// The highest double of either hand: 66 down to 11, the double blank only without any other.
inline int HighestDouble(TileSet hands) {
    for (int d = 0; d < 6; ++d) {
        if ((hands & tiles::Bit(d)) != 0) return d;
    }
    return (hands & tiles::Bit(6)) != 0 ? 6 : -1;
}

inline int ExpertTile(TileSet playable) {
    int best = -1;
    for (TileSet rest = playable; rest != 0; rest &= rest - 1) {
        const int t = std::countr_zero(rest);
        if (best < 0 || tiles::Number(t) > tiles::Number(best)) best = t;
    }
    return best;
}

template <class Layout>
int FirstEnd(const Layout& layout, int tile) {
    for (int e = 0; e < layout.EndCount(); ++e) {
        if (ai::PlayoutPolicy::Takes(layout, e, tile)) return e;
    }
    return -1;
}

// One game in the simulator: the seats' brains, the totals and what each seat knows of the other.
template <class Layout>
struct SimGame {
    SimGame(Version v, HandSize h, const SimArena& a, std::array<Brain, 2> b, std::uint64_t seed)
        : version(v), handSize(h), arena(a), brains(b), random(seed) {}

    Version version;
    HandSize handSize;
    const SimArena& arena;
    std::array<Brain, 2> brains;
    SimRandom random;
    std::array<int, 2> total{};
    TileSet laid = 0;
    std::array<std::vector<SeatView::Lack>, 2> lacks;  // of each seat, oldest first
    std::array<ai::ClueLog, 2> clues;                   // of each seat's plays
    // When set, every choice among two tiles or more is written here: the features of the tile
    // laid and of the other tiles that fitted in the hand (for fitting the model of plays).
    std::FILE* playLog = nullptr;
    long long decisions = 0;
    double decisionSeconds = 0;
    std::array<DecisionTimes, SimArena::kBrains> times;
    // When set, the Master's knowledge at every third move is kept here (for measurements).
    std::vector<ai::SearchInput<Layout>>* record = nullptr;
    std::vector<std::vector<SeatView::Lack>>* recordLacks = nullptr;
    std::vector<TileSet>* recordOtherHands = nullptr;
    long long moves_ = 0;
    // What the match's opening tells: the doubles above a highest double that opened it (held by
    // neither hand), the seat that chose its opening tile (-1 for none), and each seat's draws.
    TileSet aboveOpening = 0;
    int chooser = -1;
    std::array<int, 2> draws{};
    const ai::PlayoutPolicy greedy{0};

    int Limit() const { return ai::Scoring::GameLimit(version, handSize); }

    ai::SearchInput<Layout> Input(int seat, const SimMatch<Layout>& m, bool afterPlayPassed) {
        ai::SearchInput<Layout> in;
        in.version = version;
        in.handSize = handSize;
        in.gameLimit = Limit();
        in.me = seat;
        in.own = m.hands[static_cast<std::size_t>(seat)];
        in.unseen = tiles::kAll & ~in.own & ~laid;
        in.otherTiles = tiles::Count(m.hands[static_cast<std::size_t>(1 - seat)]);
        in.count = m.count;
        in.total = total;
        in.computerPassed = afterPlayPassed;
        const auto other = static_cast<std::size_t>(1 - seat);
        const bool readOpening = arena.SettingsOf(brains[static_cast<std::size_t>(seat)]).readOpening;
        const bool saysSomething = draws[other] < in.otherTiles && (aboveOpening & in.unseen) != 0;
        if (readOpening && saysSomething && lacks[other].size() < SeatView::kMaxLacks) {
            in.lacks.push_back({aboveOpening & in.unseen, draws[other]});
        }
        in.lacks.insert(in.lacks.end(), lacks[other].begin(), lacks[other].end());
        in.clues = clues[other].Clues();
        if (!readOpening && chooser == 1 - seat && !in.clues.empty()) in.clues.erase(in.clues.begin());
        in.seed = random.Next();
        return in;
    }

    // The choice of a searching brain for `seat`: the Master's and the previous Master's on
    // sampled deals, the seer's on the true one.
    std::size_t Search(Brain brain, int seat, const ai::SearchInput<Layout>& in, const SimMatch<Layout>& m) {
        const double start = CpuSeconds();
        const double startMs = DecisionTimes::Now();
        const ai::SearchSettings& settings = arena.SettingsOf(brain);
        std::size_t choice = 0;
        if (brain == Brain::Seer) {
            const ai::DealSampler::Deal deal = TrueDeal(seat, m);
            choice = ai::MasterSearch<Layout>::ChooseOn(in, settings, [&deal] { return deal; });
        } else {
            choice = ai::MasterSearch<Layout>::Choose(in, settings);
        }
        decisionSeconds += CpuSeconds() - start;
        ++decisions;
        if (in.candidates.size() > 1) times[static_cast<std::size_t>(brain)].Add(DecisionTimes::Now() - startMs);
        return choice;
    }

    // What `seat` cannot see, as it really lies: the other hand and the bone yard still to be
    // drawn, the next tile first.
    static ai::DealSampler::Deal TrueDeal(int seat, const SimMatch<Layout>& m) {
        ai::DealSampler::Deal deal;
        deal.otherHand = m.hands[static_cast<std::size_t>(1 - seat)];
        for (int i = m.yardNext; i < m.yardEnd; ++i) {
            deal.yard[static_cast<std::size_t>(deal.yardCount++)] = m.yard[static_cast<std::size_t>(i)];
        }
        return deal;
    }

    // What the Master knows at its turn, with every play it may make (and the moves they are).
    ai::SearchInput<Layout> MasterInput(int seat, const SimMatch<Layout>& m, TileSet playable,
                                        std::vector<Move>& moves) {
        ai::SearchInput<Layout> in = Input(seat, m, seat == tiles::kPlayer && m.computerPassed);
        ai::PlayoutPolicy::ForEachPlay(m.layout, playable, [&](int t, int e) {
            ai::Candidate<Layout> c{m.layout, t, 0};
            c.points = c.after.Play(t, e);
            in.candidates.push_back(c);
            moves.push_back({t, e});
        });
        return in;
    }

    // The players of SimMatch::PlayOut.
    Move Choose(int seat, const SimMatch<Layout>& m, TileSet playable) {
        Move move;
        switch (brains[static_cast<std::size_t>(seat)]) {
            case Brain::Expert:
                move.tile = ExpertTile(playable);
                move.end = FirstEnd(m.layout, move.tile);
                break;
            case Brain::Greedy:
                move = greedy.Choose(m.layout, playable, random);
                break;
            case Brain::Master:
            case Brain::Previous:
            case Brain::Seer: {
                std::vector<Move> moves;
                const ai::SearchInput<Layout> in = MasterInput(seat, m, playable, moves);
                move = moves[Search(brains[static_cast<std::size_t>(seat)], seat, in, m)];
                break;
            }
        }
        if (record != nullptr && moves_ % 3 == 0) {
            std::vector<Move> moves;
            ai::SearchInput<Layout> in = MasterInput(seat, m, playable, moves);
            if (in.candidates.size() >= 2) {
                recordLacks->push_back(in.lacks);
                record->push_back(std::move(in));
                recordOtherHands->push_back(m.hands[static_cast<std::size_t>(1 - seat)]);
            }
        }
        ++moves_;
        if (playLog != nullptr) LogPlay(seat, m, playable, move.tile);
        clues[static_cast<std::size_t>(seat)].Laid(m.layout, move.tile, laid);
        laid |= tiles::Bit(move.tile);
        return move;
    }
    void Lacks(int seat, const SimMatch<Layout>& m, bool drew) {
        auto& list = lacks[static_cast<std::size_t>(seat)];
        if (list.size() == SeatView::kMaxLacks) list.erase(list.begin());
        const TileSet fitted = tiles::kTouching[m.layout.OpenPips()] & ~laid;
        list.push_back({fitted, 0});
        if (drew) {
            for (auto& lack : list) ++lack.drawsSince;
        }
    }
    void Drew(int seat, const SimMatch<Layout>& m) {
        ++draws[static_cast<std::size_t>(seat)];
        Lacks(seat, m, true);
        clues[static_cast<std::size_t>(seat)].Drew();
    }
    // One line: version, seat's brain, then "points pips double follow" of the tile laid and of
    // each other playable tile (follow: the most tiles of the rest of the hand that an end the
    // tile opens would take).
    void LogPlay(int seat, const SimMatch<Layout>& m, TileSet playable, int tile) {
        if (std::popcount(playable) < 2) return;
        const ai::PlayClue clue = ai::ClueLog::ClueOf(m.layout, tile, laid);
        const TileSet hand = m.hands[static_cast<std::size_t>(seat)];
        const auto features = [&](int t) {
            int follow = 0;
            ai::PlayoutPolicy::ForEachPlay(m.layout, tiles::Bit(t), [&](int, int end) {
                const int opened = tiles::OtherPip(t, m.layout.EndPip(end));
                follow = std::max(follow, std::popcount(hand & ~tiles::Bit(t) & tiles::kWithPip[static_cast<std::size_t>(opened)]));
            });
            std::fprintf(playLog, " %d %d %d %d", clue.points[static_cast<std::size_t>(t)], tiles::PipTotal(t),
                         tiles::IsDouble(t) ? 1 : 0, follow);
        };
        std::fprintf(playLog, "%d %s", static_cast<int>(version),
                     SimArena::Name(brains[static_cast<std::size_t>(seat)]).data());
        features(tile);
        for (TileSet rest = playable & ~tiles::Bit(tile); rest != 0; rest &= rest - 1) features(std::countr_zero(rest));
        std::fprintf(playLog, "\n");
    }
    void Passed(int seat, const SimMatch<Layout>& m) { Lacks(seat, m, false); }

    // The opening tile of a side that chooses it (Big Six after a won match).
    int ChooseOpening(int seat, TileSet hand, const SimMatch<Layout>& m) {
        switch (brains[static_cast<std::size_t>(seat)]) {
            case Brain::Expert: return ExpertTile(hand);
            case Brain::Greedy: {
                int best = -1;
                int bestScore = -1;
                for (TileSet rest = hand; rest != 0; rest &= rest - 1) {
                    const int t = std::countr_zero(rest);
                    const int score = 64 * OpeningPoints(ai::OpenedLayout<Layout>(version, t)) + tiles::PipTotal(t);
                    if (score > bestScore) {
                        bestScore = score;
                        best = t;
                    }
                }
                return best;
            }
            case Brain::Master:
            case Brain::Previous:
            case Brain::Seer: {
                ai::SearchInput<Layout> in = Input(seat, m, false);
                std::vector<int> opening;
                for (TileSet rest = hand; rest != 0; rest &= rest - 1) {
                    const int t = std::countr_zero(rest);
                    const Layout after = ai::OpenedLayout<Layout>(version, t);
                    in.candidates.push_back({after, t, OpeningPoints(after)});
                    opening.push_back(t);
                }
                return opening[Search(brains[static_cast<std::size_t>(seat)], seat, in, m)];
            }
        }
        return -1;
    }

    // Deals and opens a match; -1 when nobody holds a double and the deal is made again.
    // `opener` is the seat that chooses its opening tile, or -1 for the highest double.
    int Deal(SimMatch<Layout>& m, int opener) {
        std::array<std::uint8_t, 28> order{};
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint8_t>(i);
        for (int i = 27; i > 0; --i) {
            std::swap(order[static_cast<std::size_t>(i)], order[random.Below(static_cast<std::uint32_t>(i + 1))]);
        }
        const int n = Tiles(handSize);
        m = SimMatch<Layout>{};
        for (int i = 0; i < 2 * n; ++i) m.hands[static_cast<std::size_t>(i % 2)] |= tiles::Bit(order[static_cast<std::size_t>(i)]);
        for (int i = 2 * n; i < 28; ++i) m.yard[static_cast<std::size_t>(m.yardEnd++)] = order[static_cast<std::size_t>(i)];
        laid = 0;
        lacks = {};
        draws = {};
        aboveOpening = 0;
        chooser = opener;
        for (ai::ClueLog& log : clues) log.Clear();
        int tile = -1;
        if (opener < 0) {
            tile = HighestDouble(m.hands[0] | m.hands[1]);
            if (tile < 0) return -1;
            opener = (m.hands[0] & tiles::Bit(tile)) != 0 ? 0 : 1;
            aboveOpening = tiles::Bit(tile) - 1;
        } else {
            tile = ChooseOpening(opener, m.hands[static_cast<std::size_t>(opener)], m);
            clues[static_cast<std::size_t>(opener)].Opened(tile, ai::PlayClueReader::OpeningPoints(version));
        }
        m.hands[static_cast<std::size_t>(opener)] &= ~tiles::Bit(tile);
        m.layout = ai::OpenedLayout<Layout>(version, tile);
        m.count[static_cast<std::size_t>(opener)] += OpeningPoints(m.layout);
        laid = tiles::Bit(tile);
        m.toMove = 1 - opener;
        return opener;
    }
};

}  // namespace dominoes::bench::sim
