#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "MersenneTwister.h"

namespace dominoes {

// The uniform source of the deal: one std::mt19937 (MersenneTwister), seeded from the clock or
// with a fixed seed, giving r = engine() / 2^32 in [0, 1). It is seeded once, when made: every
// deal of a run draws on from the same running sequence.
class RandomSource {
public:
    // Seeded from the clock.
    RandomSource();
    explicit RandomSource(std::uint32_t seed);

    // The source of `seed` after `draws` numbers have been drawn from it.
    static RandomSource At(std::uint32_t seed, std::uint64_t draws);
    // The same source `count` numbers further on.
    void Skip(std::uint64_t count) {
        engine_.discard(count);
        draws_ += count;
    }

    double Next() {
        ++draws_;
        return static_cast<double>(engine_()) / 4294967296.0;
    }
    // Int(28 * r + 1): a number from 1 to 28. With r = x / 2^32, 28 * r is exact in a double
    // (28 * x < 2^37), so this is the whole part of 28 * x / 2^32, plus one, worked out in
    // whole numbers.
    int Next28() {
        ++draws_;
        return OneTo28(engine_());
    }
    // The numbers Next28 would give next, as many as fit in `out` and come before the engine's
    // next twist (at least one), without drawing them; returns how many. Take(n) then draws the
    // first n of them, so that a run of draws is worked out at once and only those used count.
    std::size_t Peek28(std::span<std::uint8_t> out) {
        const std::span<const std::uint32_t> ahead = engine_.Ahead();
        const std::size_t n = ahead.size() < out.size() ? ahead.size() : out.size();
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = static_cast<std::uint8_t>(OneTo28(MersenneTwister::Temper(ahead[i])));
        }
        return n;
    }
    void Take(std::size_t count) {
        engine_.Advance(count);
        draws_ += count;
    }

    std::uint32_t Seed() const { return seed_; }
    // How many numbers have been drawn since the seed.
    std::uint64_t Draws() const { return draws_; }

    bool operator==(const RandomSource&) const = default;

private:
    static int OneTo28(std::uint32_t x) {
        return static_cast<int>((static_cast<std::uint64_t>(x) * 28u) >> 32) + 1;
    }

    std::uint32_t seed_;
    std::uint64_t draws_ = 0;
    MersenneTwister engine_;
};

}  // namespace dominoes
