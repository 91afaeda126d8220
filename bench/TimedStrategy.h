#pragma once

#include "DecisionTimes.h"
#include "SeatView.h"

namespace dominoes::bench {

// A strategy that asks another one and keeps the processor time of each choice that had two
// plays or more to weigh (a single play is no decision).
class TimedStrategy : public SeatStrategy {
public:
    TimedStrategy(SeatStrategy& inner, DecisionTimes& times) : inner_(inner), times_(times) {}

    std::size_t Choose(const SeatView& view) override {
        if (view.plays.size() < 2) return inner_.Choose(view);
        const double start = DecisionTimes::Now();
        const std::size_t choice = inner_.Choose(view);
        times_.Add(DecisionTimes::Now() - start);
        return choice;
    }

private:
    SeatStrategy& inner_;
    DecisionTimes& times_;
};

}  // namespace dominoes::bench
