#pragma once

#include <time.h>

#include <algorithm>
#include <vector>

namespace dominoes::bench {

// The processor time of a side's decisions, in milliseconds, on the calling thread's own clock:
// other work on the machine (or the other arena thread) does not count in it.
class DecisionTimes {
public:
    // The calling thread's processor time, in milliseconds.
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    }

    void Add(double ms) { ms_.push_back(ms); }
    void Add(const DecisionTimes& other) { ms_.insert(ms_.end(), other.ms_.begin(), other.ms_.end()); }

    std::size_t Count() const { return ms_.size(); }
    double Median() const {
        if (ms_.empty()) return 0;
        std::vector<double> sorted = ms_;
        const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        return *middle;
    }
    double Worst() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }

private:
    std::vector<double> ms_;
};

}  // namespace dominoes::bench
