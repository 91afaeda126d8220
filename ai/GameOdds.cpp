#include "GameOdds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "Scoring.h"
#include "Versions.h"

namespace dominoes::ai {

namespace {

struct TableRow {
    std::uint8_t version;
    std::uint8_t handSize;
    GameOdds::Outcome outcome;
};

// Written by the simulator's self-play tool (dominoes_ai_selfplay --outcomes).
constexpr TableRow kRows[] = {
#include "MatchOutcomeTable.inc"
};

constexpr int kOpeners = 3;
constexpr int kHandSizes = 3;
// One table of chances for each version and hand size.
constexpr int kKinds = kVersionCount * kHandSizes;

// The chances for one version and hand size on a grid of totals (a step of 5 where the version
// counts fives, so that every score is a multiple of 5, else 1).
struct Table {
    int step = 1;
    int size = 0;  // grid points per total: 0 .. limit
    int limit = 99;
    bool hasOutcomes = false;
    bool winnerOpens = false;  // the chance knows who opens the next match
    std::vector<float> chance;  // [opener][own][other]

    float At(int opener, int own, int other) const {
        return chance[(static_cast<std::size_t>(opener) * static_cast<std::size_t>(size) +
                       static_cast<std::size_t>(own)) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(other)];
    }
    float& At(int opener, int own, int other) {
        return chance[(static_cast<std::size_t>(opener) * static_cast<std::size_t>(size) +
                       static_cast<std::size_t>(own)) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(other)];
    }
};

// An outcome seen from one side: its score, the other's, who won (0 this side, 1 the other, -1
// nobody), and its share.
struct Step {
    int own;
    int other;
    int winner;
    double share;
};

int HandIndex(HandSize h) { return static_cast<int>(h) - 1; }
std::size_t KindIndex(Version v, HandSize h) {
    return static_cast<std::size_t>(Versions::IndexOf(v) * kHandSizes + HandIndex(h));
}
bool WinnerOpensNext(Version v) {
    return Versions::Of(v).opening == VersionInfo::Opening::WinnerChooses;
}

// The steps of a match for the side that opens it (index 0) and for the other side (1), on the
// grid of totals; equal outcomes merged.
std::array<std::vector<Step>, 2> StepsFor(std::span<const GameOdds::Outcome> outcomes, int step) {
    double total = 0;
    for (const auto& o : outcomes) total += o.count;
    std::map<std::tuple<int, int, int>, double> merged;
    for (const auto& o : outcomes) {
        const int a = (o.openerScore + step / 2) / step;
        const int b = (o.otherScore + step / 2) / step;
        // A match that changes no total leaves the opening to the highest double, winner or not.
        const int w = a == 0 && b == 0 ? -1 : o.winner;
        merged[{a, b, w}] += o.count / total;
    }
    std::array<std::vector<Step>, 2> steps;
    for (const auto& [key, share] : merged) {
        const auto [a, b, w] = key;
        steps[0].push_back({a, b, w, share});
        steps[1].push_back({b, a, w < 0 ? -1 : 1 - w, share});
    }
    return steps;
}

Table Build(Version version, HandSize handSize) {
    Table t;
    const bool winnerOpens = WinnerOpensNext(version);
    t.winnerOpens = winnerOpens;
    t.step = Versions::Of(version).countsFives ? 5 : 1;
    t.limit = Scoring::GameLimit(version, handSize);
    t.size = t.limit / t.step + 1;
    t.chance.assign(static_cast<std::size_t>(kOpeners * t.size * t.size), 0.5f);
    const auto steps = StepsFor(GameOdds::Outcomes(version, handSize), t.step);
    t.hasOutcomes = !GameOdds::Outcomes(version, handSize).empty();
    if (steps[0].empty()) return t;
    constexpr int kOwn = static_cast<int>(GameOdds::Opener::Own);
    constexpr int kOther = static_cast<int>(GameOdds::Opener::Other);
    constexpr int kDouble = static_cast<int>(GameOdds::Opener::HighestDouble);
    // Where the winner of a match opens the next one (Big Six) it chooses; elsewhere the
    // highest double opens.
    auto next = [&](int winner) {
        if (!winnerOpens || winner < 0) return kDouble;
        return winner == 0 ? kOwn : kOther;
    };
    // Every match that changes a total raises it, so the chances of higher totals are known
    // first. With the opener fixed a match leads on to higher totals or, changing nothing, back
    // to these totals with the opening left to the highest double, which is either side's as
    // often: Double = (Own + Other) / 2 closes the loop.
    for (int sum = 2 * t.size - 2; sum >= 0; --sum) {
        for (int own = std::max(0, sum - t.size + 1); own <= std::min(sum, t.size - 1); ++own) {
            const int other = sum - own;
            std::array<double, 2> value{};
            std::array<double, 2> stay{};
            for (std::size_t side = 0; side < 2; ++side) {
                for (const Step& s : steps[side]) {
                    if (s.own == 0 && s.other == 0) {
                        stay[side] += s.share;
                        continue;
                    }
                    const int a = own + s.own;
                    const int b = other + s.other;
                    const double result = Scoring::GameResult(a * t.step, b * t.step, t.limit);
                    value[side] += s.share * (result >= 0 ? result : t.At(next(s.winner), a, b));
                }
            }
            const double loop = 1 - (stay[0] + stay[1]) / 2;
            const double byDouble = loop > 0 ? (value[0] + value[1]) / 2 / loop : 0.5;
            t.At(kDouble, own, other) = static_cast<float>(byDouble);
            t.At(kOwn, own, other) = static_cast<float>(value[0] + stay[0] * byDouble);
            t.At(kOther, own, other) = static_cast<float>(value[1] + stay[1] * byDouble);
        }
    }
    return t;
}

}  // namespace

std::span<const GameOdds::Outcome> GameOdds::Outcomes(Version version, HandSize handSize) {
    static std::array<std::vector<Outcome>, kKinds> byKind = [] {
        std::array<std::vector<Outcome>, kKinds> k;
        for (const TableRow& r : kRows) {
            if (!Versions::IsVersion(r.version) || r.handSize < 1 || r.handSize > kHandSizes) continue;
            k[KindIndex(static_cast<Version>(r.version), static_cast<HandSize>(r.handSize))].push_back(r.outcome);
        }
        return k;
    }();
    return byKind[KindIndex(version, handSize)];
}

double GameOdds::WinChance(Version version, HandSize handSize, int limit, int own, int other,
                           Opener opener) {
    static std::array<Table, kKinds> tables;
    static std::array<std::once_flag, kKinds> built;
    const std::size_t k = KindIndex(version, handSize);
    std::call_once(built[k], [&] { tables[k] = Build(version, handSize); });
    const Table& t = tables[k];
    if (limit != t.limit || !t.hasOutcomes) {
        // No table for this limit: a plain guess from the lead against the way still to go.
        const double left = std::max(1, limit + 1 - std::max(own, other));
        return 1.0 / (1.0 + std::exp(-3.0 * (own - other) / (left + 20.0)));
    }
    auto grid = [&](int total) { return std::clamp((total + t.step / 2) / t.step, 0, t.size - 1); };
    const int o = t.winnerOpens ? static_cast<int>(opener) : static_cast<int>(Opener::HighestDouble);
    return t.At(o, grid(own), grid(other));
}

}  // namespace dominoes::ai
