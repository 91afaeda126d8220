#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filter.h"

namespace dominoes::soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A sine at `hertz` from `phase`, falling to 1/e every `decay` seconds.
Track Damped(double seconds, double hertz, double decay, double phase) {
    Track track(seconds);
    for (std::size_t i = 0; i < track.Size(); ++i) {
        const double t = Track::Time(i);
        track[i] = static_cast<float>(std::exp(-t / decay) * std::sin(kTwoPi * hertz * t + phase));
    }
    return track;
}

// Noise falling to 1/e every `decay` seconds.
Track Burst(double seconds, double decay, Noise& noise) {
    Track track(seconds);
    for (std::size_t i = 0; i < track.Size(); ++i) {
        track[i] = static_cast<float>(std::exp(-Track::Time(i) / decay) * noise.Next());
    }
    return track;
}

// The first `seconds` raised from silence along a half cosine.
void FadeIn(Track& track, double seconds) {
    const std::size_t length = std::min(Track::Index(seconds), track.Size());
    for (std::size_t i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(length);
        track[i] *= static_cast<float>(0.5 * (1 - std::cos(std::numbers::pi * x)));
    }
}

}  // namespace

Track Voices::Click(const ClickShape& shape, Noise& noise) {
    Track click(kClickSeconds);
    Track burst = Burst(kClickSeconds, shape.burstDecay, noise);
    Filter::BandPass(shape.bandHertz, shape.bandQ).Apply(burst);
    burst.Normalise(1.0);
    click.Mix(burst, 0, 0.8);
    const std::array<double, 3> gains{0.5, 0.3, 0.18};
    for (std::size_t m = 0; m < shape.modes.size(); ++m) {
        const double phase = noise.Between(0, kTwoPi);
        const double decay = shape.ringDecay / (1 + 0.4 * static_cast<double>(m));
        click.Mix(Damped(kClickSeconds, shape.modes[m], decay, phase), 0, gains[m]);
    }
    click.Mix(Damped(kClickSeconds, shape.thumpHertz, 0.015, 0), 0, shape.thumpGain);
    // Soft rather than sharp: the very top taken off, and a fraction of a millisecond to rise.
    Filter::LowPass(7000).Apply(click);
    FadeIn(click, 0.0003);
    click.Normalise(1.0);
    return click;
}

Track Voices::Slide(double seconds, double bandHertz, Noise& noise) {
    Track slide(seconds);
    for (std::size_t i = 0; i < slide.Size(); ++i) slide[i] = static_cast<float>(noise.Next());
    Filter::BandPass(bandHertz, 0.8).Apply(slide);
    Filter::LowPass(3000).Apply(slide);
    // Swells quickly and dies away slowly, as a hand pushes a tile and lets it go.
    for (std::size_t i = 0; i < slide.Size(); ++i) {
        const double x = Track::Time(i) / seconds;
        const double swell = std::sin(std::numbers::pi * std::pow(x, 0.6));
        slide[i] *= static_cast<float>(swell * swell);
    }
    slide.Normalise(1.0);
    return slide;
}

Track Voices::Knock(double hertz, Noise& noise) {
    constexpr double kSeconds = 0.14;
    Track knock(kSeconds);
    knock.Mix(Damped(kSeconds, hertz, 0.028, 0), 0, 1.0);
    knock.Mix(Damped(kSeconds, 2.3 * hertz, 0.014, noise.Between(0, kTwoPi)), 0, 0.45);
    Track knuckle = Burst(kSeconds, 0.004, noise);
    Filter::LowPass(1400).Apply(knuckle);
    knuckle.Normalise(1.0);
    knock.Mix(knuckle, 0, 0.5);
    FadeIn(knock, 0.001);
    knock.Normalise(1.0);
    return knock;
}

Track Voices::Note(double hertz, double seconds, double decay) {
    Track note(seconds);
    note.Mix(Damped(seconds, hertz, decay, 0), 0, 1.0);
    note.Mix(Damped(seconds, 2 * hertz, decay * 0.5, 0), 0, 0.28);
    note.Mix(Damped(seconds, 3 * hertz, decay * 0.3, 0), 0, 0.08);
    // A mallet, not a hammer: a few milliseconds to sound.
    FadeIn(note, 0.008);
    note.Normalise(1.0);
    return note;
}

}  // namespace dominoes::soundgen
