#include "SaltSource.h"

#include <algorithm>
#include <array>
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
// Writes `n` in decimal at `at`; the length written up to.
template <std::size_t N>
std::size_t WriteDecimal(std::array<char, N>& text, std::size_t at, std::uint64_t n) {
    std::array<char, 20> digits;
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) text[at++] = digits[--count];
    return at;
}

}  // namespace

DealSeal::Salt SaltSource::Derived(const RandomSource& random) {
    // "dominoes deal salt SEED DRAWS", written in place: 19 letters, at most 10 and 20 digits.
    constexpr std::string_view kLead = "dominoes deal salt ";
    std::array<char, kLead.size() + 10 + 1 + 20> text;
    std::size_t length = std::copy(kLead.begin(), kLead.end(), text.begin()) - text.begin();
    length = WriteDecimal(text, length, random.Seed());
    text[length++] = ' ';
    length = WriteDecimal(text, length, random.Draws());
    return FirstBytes(Sha256::Of(std::string_view(text.data(), length)));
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
