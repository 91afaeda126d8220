/*
 * Seeds the generator from the clock or from a given number, and reaches a later position by
 * seeding afresh and skipping draws.
 */
#include "RandomSource.h"

#include <chrono>

namespace dominoes {

namespace {
std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the 32 bits kept.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
}  // namespace

RandomSource::RandomSource() : RandomSource(ClockSeed()) {}

RandomSource::RandomSource(std::uint32_t seed) : seed_(seed), engine_(seed) {}

RandomSource RandomSource::At(std::uint32_t seed, std::uint64_t draws) {
    RandomSource source(seed);
    source.Skip(draws);
    return source;
}

}  // namespace dominoes
