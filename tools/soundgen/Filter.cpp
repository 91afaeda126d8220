/*
 * Turns a frequency and a `q` into biquad coefficients and runs them over a track. The three
 * factories share At for the corner's cosine and alpha and differ only in their numerators. The
 * constructor divides by a0 once, so Apply has no division per sample.
 */
#include "Filter.h"

#include <cmath>
#include <numbers>

namespace dominoes::soundgen {
namespace {

struct Corner {
    double cosine;
    double alpha;
};

// `w` is the angle per sample: 11025 Hz at 44100 gives pi/2, so the cosine is 0 and alpha is 1 /
// (2q).
Corner At(double hertz, double q) {
    const double w = 2 * std::numbers::pi * hertz / Track::kRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Filter::Filter(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Filter Filter::BandPass(double hertz, double q) {
    const Corner c = At(hertz, q);
    return Filter(c.alpha, 0, -c.alpha, 1 + c.alpha, -2 * c.cosine, 1 - c.alpha);
}

Filter Filter::LowPass(double hertz, double q) {
    const Corner c = At(hertz, q);
    const double k = 1 - c.cosine;
    return Filter(k / 2, k, k / 2, 1 + c.alpha, -2 * c.cosine, 1 - c.alpha);
}

Filter Filter::HighPass(double hertz, double q) {
    const Corner c = At(hertz, q);
    const double k = 1 + c.cosine;
    return Filter(k / 2, -k, k / 2, 1 + c.alpha, -2 * c.cosine, 1 - c.alpha);
}

// The history starts at zero on each call, so one filter can serve several tracks. It is kept in
// double, so rounding to float does not feed back.
void Filter::Apply(Track& track) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < track.Size(); ++i) {
        const double x = track[i];
        const double y = b0_ * x + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        track[i] = static_cast<float>(y);
    }
}

}  // namespace dominoes::soundgen
