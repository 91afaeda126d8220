// The filters the sounds are made with pass what they should and damp the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "Filter.h"
#include "Track.h"

namespace dominoes::soundgen {
namespace {

// The peak of a unit sine at `hertz` once it has gone through `filter`, past the first
// tenth of a second in which the filter settles.
double GainAt(const Filter& filter, double hertz) {
    Track track(0.5);
    for (std::size_t i = 0; i < track.Size(); ++i) {
        track[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hertz * Track::Time(i)));
    }
    filter.Apply(track);
    double peak = 0;
    for (std::size_t i = Track::Index(0.1); i < track.Size(); ++i) {
        peak = std::max(peak, static_cast<double>(std::fabs(track.At(i))));
    }
    return peak;
}

struct Case {
    const char* name;
    std::function<Filter()> make;
    double hertz;
    double low;
    double high;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FilterGain : public ::testing::TestWithParam<Case> {};

TEST_P(FilterGain, IsWithinItsRange) {
    const double gain = GainAt(GetParam().make(), GetParam().hertz);
    EXPECT_GE(gain, GetParam().low);
    EXPECT_LE(gain, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FilterGain,
    ::testing::Values(
        Case{"BandPassAtItsCentre", [] { return Filter::BandPass(2000, 1.4); }, 2000, 0.97, 1.01},
        Case{"BandPassFarBelow", [] { return Filter::BandPass(2000, 1.4); }, 250, 0, 0.1},
        Case{"BandPassFarAbove", [] { return Filter::BandPass(2000, 1.4); }, 16000, 0, 0.1},
        Case{"LowPassBelowItsCorner", [] { return Filter::LowPass(3000); }, 300, 0.98, 1.01},
        Case{"LowPassAtItsCorner", [] { return Filter::LowPass(3000); }, 3000, 0.68, 0.73},
        Case{"LowPassFarAbove", [] { return Filter::LowPass(3000); }, 15000, 0, 0.06},
        Case{"HighPassAboveItsCorner", [] { return Filter::HighPass(500); }, 5000, 0.98, 1.01},
        Case{"HighPassFarBelow", [] { return Filter::HighPass(500); }, 60, 0, 0.03}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dominoes::soundgen
