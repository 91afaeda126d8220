#pragma once

#include <cstdint>

namespace dominoes::ai {

// The simulator's own random numbers: a SplitMix64 sequence. Fast, small to copy, and the same
// numbers for the same seed on every machine.
class SimRandom {
public:
    explicit SimRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number from 0 to n - 1 (n at least 1).
    std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
    }

private:
    std::uint64_t state_;
};

}  // namespace dominoes::ai
