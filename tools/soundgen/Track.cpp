/*
 * Holds the sample arithmetic behind mixing, levelling and fading. Times in seconds become sample
 * positions through Index, and the length is fixed at construction, so the other methods change
 * values but never the size.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dominoes::soundgen {

Track::Track(double seconds) : samples_(Index(seconds), 0.0f) {}

// Rounds to the nearest sample: 0.017 s is 749.7, so 750. Zero and negative times give 0, which
// keeps the unsigned result from wrapping.
std::size_t Track::Index(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

void Track::Mix(const Track& other, double seconds, double gain) {
    const std::size_t start = Index(seconds);
    // A start at or past the end adds nothing.
    for (std::size_t i = 0; i < other.Size() && start + i < samples_.size(); ++i) {
        samples_[start + i] += static_cast<float>(gain * other.samples_[i]);
    }
}

double Track::Peak() const {
    double peak = 0;
    for (const float s : samples_) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

void Track::Normalise(double peak) {
    const double now = Peak();
    if (now <= 0) return;
    const double scale = peak / now;
    for (float& s : samples_) s = static_cast<float>(s * scale);
}

void Track::FadeOut(double seconds) {
    // A fade longer than the track covers all of it, so `first` cannot wrap below zero.
    const std::size_t length = std::min(Index(seconds), samples_.size());
    if (length == 0) return;
    const std::size_t first = samples_.size() - length;
    for (std::size_t i = 0; i < length; ++i) {
        // From 1 at the fade's start to exactly 0 at the last sample.
        const double x = static_cast<double>(i + 1) / static_cast<double>(length);
        samples_[first + i] *= static_cast<float>(0.5 * (1 + std::cos(std::numbers::pi * x)));
    }
}

}  // namespace dominoes::soundgen
