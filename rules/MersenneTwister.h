#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace dominoes {

// The 32-bit Mersenne Twister of the deal, number for number the standard library's
// std::mt19937 (the same seeding, twist and tempering), kept in 32-bit words: half the room of
// the library's engine in every copy of the game, and fewer steps a number.
class MersenneTwister {
public:
    static constexpr std::size_t kStateSize = 624;

    explicit MersenneTwister(std::uint32_t seed) {
        state_[0] = seed;
        for (std::uint32_t i = 1; i < kStateSize; ++i) {
            const std::uint32_t previous = state_[i - 1];
            state_[i] = 1812433253u * (previous ^ (previous >> 30)) + i;
        }
    }

    std::uint32_t operator()() {
        if (next_ >= kStateSize) Twist();
        return Temper(state_[next_++]);
    }

    // The words the next numbers come from, up to the next twist (at least one), before
    // tempering: a caller that needs many numbers tempers a run of them at once and then draws
    // as many as it used with Advance. Looking ahead draws nothing.
    std::span<const std::uint32_t> Ahead() {
        if (next_ >= kStateSize) Twist();
        return {state_.data() + next_, kStateSize - next_};
    }
    // Draws `count` numbers of those Ahead shows (no more than it showed).
    void Advance(std::size_t count) { next_ += count; }
    // The number a word of the state gives.
    static constexpr std::uint32_t Temper(std::uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }

    void discard(std::uint64_t count) {
        for (; count > 0; --count) (*this)();
    }

    bool operator==(const MersenneTwister&) const = default;

private:
    static constexpr std::size_t kShift = 397;
    static std::uint32_t Mixed(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
        const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
        return far ^ (y >> 1) ^ ((y & 1u) != 0 ? 0x9908b0dfu : 0u);
    }

    void Twist() {
        std::size_t i = 0;
        for (; i < kStateSize - kShift; ++i) state_[i] = Mixed(state_[i], state_[i + 1], state_[i + kShift]);
        for (; i < kStateSize - 1; ++i) {
            state_[i] = Mixed(state_[i], state_[i + 1], state_[i + kShift - kStateSize]);
        }
        state_[kStateSize - 1] = Mixed(state_[kStateSize - 1], state_[0], state_[kShift - 1]);
        next_ = 0;
    }

    std::array<std::uint32_t, kStateSize> state_{};
    std::size_t next_ = kStateSize;
};

}  // namespace dominoes
