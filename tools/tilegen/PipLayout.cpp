#include "PipLayout.h"

#include <array>

namespace dominoes::tilegen {
namespace {

constexpr double kMid = 0.5;
constexpr PipLayout::Point kCentre{kMid, kMid};
constexpr PipLayout::Point kNearNear{PipLayout::kNear, PipLayout::kNear};
constexpr PipLayout::Point kFarNear{PipLayout::kFar, PipLayout::kNear};
constexpr PipLayout::Point kNearFar{PipLayout::kNear, PipLayout::kFar};
constexpr PipLayout::Point kFarFar{PipLayout::kFar, PipLayout::kFar};
constexpr PipLayout::Point kNearMid{PipLayout::kNear, kMid};
constexpr PipLayout::Point kFarMid{PipLayout::kFar, kMid};

// One row per number of pips; the diagonal of 2 and 3 rises from the near-along corner on the
// far side, so a tile reads the same after a half turn.
const std::array<std::vector<PipLayout::Point>, 7> kPatterns{{
    {},
    {kCentre},
    {kFarNear, kNearFar},
    {kFarNear, kCentre, kNearFar},
    {kNearNear, kFarNear, kNearFar, kFarFar},
    {kNearNear, kFarNear, kCentre, kNearFar, kFarFar},
    {kNearNear, kNearMid, kNearFar, kFarNear, kFarMid, kFarFar},
}};

}  // namespace

std::vector<PipLayout::Point> PipLayout::For(int pips) {
    if (pips < 0 || pips >= static_cast<int>(kPatterns.size())) return {};
    return kPatterns[static_cast<std::size_t>(pips)];
}

}  // namespace dominoes::tilegen
