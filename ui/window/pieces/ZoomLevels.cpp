/*
 * Moves a tile size percentage along a fixed ascending table, first clamped so that the search
 * starts within its range.
 */
#include "ZoomLevels.h"

#include <algorithm>
#include <array>

namespace dominoes {

namespace {
constexpr std::array<int, 8> kSteps = {75, 100, 125, 150, 175, 200, 250, 300};
}  // namespace

int ZoomLevels::In(int percent) {
    const int now = Clamp(percent);
    // Strictly greater, so both 100 and an in-between 110 step up to 125.
    const auto* next = std::upper_bound(kSteps.begin(), kSteps.end(), now);
    return next == kSteps.end() ? kLargest : *next;
}

int ZoomLevels::Out(int percent) {
    const int now = Clamp(percent);
    const auto* below = std::lower_bound(kSteps.begin(), kSteps.end(), now);
    return below == kSteps.begin() ? kSmallest : *(below - 1);
}

int ZoomLevels::Clamp(int percent) {
    return std::clamp(percent, kSmallest, kLargest);
}

}  // namespace dominoes
