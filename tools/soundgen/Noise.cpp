#include "Noise.h"

namespace dominoes::soundgen {

// xorshift64*: small, fast and good enough for sound.
Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

double Noise::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 11;  // 53 bits
    return static_cast<double>(bits) / static_cast<double>(1ull << 52) - 1.0;
}

double Noise::Between(double low, double high) {
    return low + (high - low) * (Next() + 1) / 2;
}

}  // namespace dominoes::soundgen
