/*
 * Scores a finished match and decides a finished game from plain numbers, without touching a
 * table. WentOut and Blocked each find the winning side and a raw score, and Credit turns these
 * into a score for every side; GameOver works on the running totals afterwards.
 */
#include "SideScoring.h"

#include "ScoreKeeper.h"
#include "Seats.h"

namespace dominoes {

namespace {
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The winner's score and every losing side's count points.
SideResult Credit(bool fives, int sides, int winner, int raw, const SideScoring::Counts& count) {
    SideResult r;
    const int score = fives ? ScoreKeeper::NearestFive(raw, count[At(winner)]) : raw;
    r.winner = winner;
    for (int side = 0; side < sides; ++side) r.score[At(side)] = fives ? count[At(side)] : 0;
    // Written after the loop, which has given the winner its bare count points too.
    r.score[At(winner)] = score;
    return r;
}
}  // namespace

SideScoring::Pips SideScoring::SidePips(Seating seating, const Pips& pips) {
    Pips sides{};
    for (int i = 0; i < Seats::Count(seating); ++i) sides[At(Seats::SideAt(seating, i))] += pips[At(i)];
    return sides;
}

// `out` is a place in turn order, not a side. In Partners with pips 12, 0, 3, 9 and `out` 1, the
// raw score is 12 + 3; the partner's 9 is left out.
SideResult SideScoring::WentOut(bool fives, Seating seating, int out, const Pips& pips, const Counts& count) {
    const int winner = Seats::SideAt(seating, out);
    int raw = 0;
    for (int i = 0; i < Seats::Count(seating); ++i) {
        if (Seats::SideAt(seating, i) != winner) raw += pips[At(i)];
    }
    return Credit(fives, Seats::Sides(seating), winner, raw, count);
}

SideResult SideScoring::Blocked(bool fives, Seating seating, const Pips& pips, const Counts& count) {
    const int sides = Seats::Sides(seating);
    const Pips held = SidePips(seating, pips);
    int fewest = 0;
    bool shared = false;
    for (int side = 1; side < sides; ++side) {
        if (held[At(side)] < held[At(fewest)]) {
            fewest = side;
            // A new fewest cancels a tie above it: 20, 20, 12 ends with side 2 alone and raw 8 + 8
            // = 16.
            shared = false;
        } else if (held[At(side)] == held[At(fewest)]) {
            shared = true;
        }
    }
    if (shared) return SideResult{};
    int raw = 0;
    for (int side = 0; side < sides; ++side) raw += held[At(side)] - held[At(fewest)];
    SideResult r = Credit(fives, sides, fewest, raw, count);
    if (r.score[At(fewest)] == 0) return SideResult{};
    return r;
}

SideScoring::GameEnd SideScoring::GameOver(const std::array<int, 4>& totals, int sides, int limit) {
    int highest = 0;
    bool shared = false;
    for (int side = 1; side < sides; ++side) {
        if (totals[At(side)] > totals[At(highest)]) {
            highest = side;
            shared = false;
        } else if (totals[At(side)] == totals[At(highest)]) {
            shared = true;
        }
    }
    // A total equal to the limit plays on. `winner` is -1 then as well as in a tie, so `over` must
    // be read first.
    if (totals[At(highest)] <= limit) return {};
    return {true, shared ? -1 : highest};
}

}  // namespace dominoes
