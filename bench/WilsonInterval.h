#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace dominoes::bench {

// The Wilson score interval of a share `p` of `n` games, at 95%: unlike the normal one it
// stays inside 0..1 and is honest near 0% and 100%.
inline std::array<double, 2> WilsonInterval(double p, double n) {
    if (n <= 0) return {0, 1};
    constexpr double z = 1.96;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace dominoes::bench
