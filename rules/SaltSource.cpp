#include "SaltSource.h"

#include <chrono>
#include <random>
#include <string>

namespace dominoes {

namespace {
DealSeal::Salt FirstBytes(const Sha256::Digest& digest) {
    DealSeal::Salt salt{};
    for (std::size_t i = 0; i < salt.size(); ++i) salt[i] = digest[i];
    return salt;
}
}  // namespace

DealSeal::Salt SaltSource::Derived(const RandomSource& random) {
    return FirstBytes(Sha256::Of("dominoes deal salt " + std::to_string(random.Seed()) + " " +
                                 std::to_string(random.Draws())));
}

DealSeal::Salt SaltSource::For(const RandomSource& random) const {
    if (!fresh_) return Derived(random);
    try {
        std::random_device entropy;
        DealSeal::Salt salt{};
        for (std::size_t i = 0; i < salt.size(); i += 4) {
            const std::uint32_t word = entropy();
            for (std::size_t j = 0; j < 4; ++j) salt[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
        return salt;
    } catch (const std::exception&) {
        // No entropy to be had: the clock, to the nanosecond, with where the game stands.
        const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
        return FirstBytes(Sha256::Of("dominoes deal salt " + std::to_string(ticks) + " " +
                                     std::to_string(random.Seed()) + " " + std::to_string(random.Draws())));
    }
}

}  // namespace dominoes
