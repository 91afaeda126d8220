/*
 * Builds each sound by mixing voices into a silent track whose length comes from kRows, then sets
 * its level and fades its end. Draw picks the recipe, and the recipes place clicks, slides, knocks
 * or notes at times in seconds. Each noisy recipe makes its own Noise with a fixed seed and passes
 * it from voice to voice, so the order of the calls is part of the sound. Gains inside a recipe
 * matter only relative to each other, because the finished mix is scaled as a whole.
 */
#include "SoundArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Voices.h"

namespace dominoes::soundgen {
namespace {

// Notes of the equal-tempered scale, in hertz.
constexpr double kG3 = 196.00;
constexpr double kC4 = 261.63;
constexpr double kEb4 = 311.13;
constexpr double kF4 = 349.23;
constexpr double kG4 = 392.00;
constexpr double kC5 = 523.25;
constexpr double kE5 = 659.26;
constexpr double kG5 = 783.99;
constexpr double kC6 = 1046.50;

struct Row {
    Sound sound;
    double seconds;
    double level;
};

// Every sound's length and level.
constexpr Row kRows[] = {
    {Sound::kPlayerLaid, 0.14, 0.60}, {Sound::kComputerLaid, 0.14, 0.55},
    {Sound::kDraw, 0.30, 0.42},       {Sound::kShuffle, 1.00, 0.50},
    {Sound::kPass, 0.34, 0.55},       {Sound::kMatchWon, 1.00, 0.35},
    {Sound::kMatchLost, 1.00, 0.32},  {Sound::kGameWon, 1.60, 0.36},
    {Sound::kGameLost, 1.60, 0.32},
};

// Every Sound needs a row in kRows, since the search result is dereferenced directly.
const Row& RowOf(Sound sound) {
    return *std::find_if(std::begin(kRows), std::end(kRows),
                         [sound](const Row& row) { return row.sound == sound; });
}

// The player's tile: a clear click and, a moment later, the softer click of the tile settling.
void PlayerLaid(Track& track) {
    // Both clicks draw from this one generator, so the second gets different noise from the first.
    // Swapping or adding a draw changes all that follows it.
    Noise noise(11);
    track.Mix(Voices::Click(ClickShape{}, noise), 0.001);
    ClickShape settle;
    settle.bandHertz = 4200;
    settle.thumpGain = 0.1;
    track.Mix(Voices::Click(settle, noise), 0.017, 0.28);
}

// The computer's tile: the same kind of click, a little darker, so that the ear tells them apart.
void ComputerLaid(Track& track) {
    Noise noise(23);
    ClickShape shape;
    shape.bandHertz = 2900;
    shape.modes = {2200, 3500, 5100};
    shape.thumpHertz = 170;
    shape.thumpGain = 0.36;
    track.Mix(Voices::Click(shape, noise), 0.001);
    // The settling click reuses the shape, so it keeps the darker modes and the 170 Hz thump set
    // above; only the band and the thump's gain change.
    shape.bandHertz = 3800;
    shape.thumpGain = 0.1;
    track.Mix(Voices::Click(shape, noise), 0.021, 0.22);
}

// A tile slid out of the bone yard and picked up.
void DrawFromBoneYard(Track& track) {
    Noise noise(37);
    track.Mix(Voices::Slide(0.22, 1100, noise), 0);
    ClickShape tap;
    tap.bandHertz = 3800;
    tap.thumpGain = 0.05;
    // Starts 0.02 s before the slide ends, so the two overlap, and its 0.09 s end at 0.29, inside
    // the 0.30 s track.
    track.Mix(Voices::Click(tap, noise), 0.20, 0.35);
}

// Hands moving the tiles about: a rustle under a train of clicks, thickest in the middle.
void Shuffle(Track& track) {
    Noise noise(41);
    track.Mix(Voices::Slide(0.95, 1500, noise), 0, 0.3);
    std::vector<double> times;
    double at = 0.02;
    // Starts stay below 0.84 s, so the last 0.09 s click ends before 0.93 and is not cut by the
    // end of the 1.00 s track. Steps average 0.0285 s, which makes about 29 clicks.
    while (at < 0.84) {
        times.push_back(at);
        at += noise.Between(0.012, 0.045);
    }
    for (const double time : times) {
        ClickShape shape;
        shape.bandHertz = noise.Between(2300, 4300);
        // A braced list is evaluated left to right, so the two draws happen in a fixed order.
        shape.modes = {noise.Between(2100, 2800), noise.Between(3500, 4300), 5400};
        shape.thumpGain = noise.Between(0.05, 0.25);
        // 1 at 0.45 s, falling in a straight line on both sides. At 0.02 s it is about 0.04, which
        // makes the factor below about 0.52 instead of 1; over the range of `times` it stays
        // positive.
        const double middle = 1 - std::abs(time - 0.45) / 0.45;
        const double gain = noise.Between(0.3, 0.7) * (0.5 + 0.5 * middle);
        track.Mix(Voices::Click(shape, noise), time, gain);
    }
}

// Two knocks on the table: the pass.
void Pass(Track& track) {
    Noise noise(53);
    track.Mix(Voices::Knock(150, noise), 0.001);
    track.Mix(Voices::Knock(140, noise), 0.17, 0.8);
}

struct Struck {
    double hertz;
    double at;
    double decay;
    double gain = 1.0;
};

// Each note is made just long enough to reach the end of the track: one struck at 0.22 in a 1.00 s
// track lasts 0.78 s. Notes therefore overlap and ring on under the later ones.
void Notes(Track& track, const std::vector<Struck>& notes) {
    for (const Struck& n : notes) {
        track.Mix(Voices::Note(n.hertz, track.Seconds() - n.at, n.decay), n.at, n.gain);
    }
}

}  // namespace

double SoundArt::Seconds(Sound sound) {
    return RowOf(sound).seconds;
}

double SoundArt::Level(Sound sound) {
    return RowOf(sound).level;
}

Track SoundArt::Draw(Sound sound) {
    Track track(Seconds(sound));
    switch (sound) {
        case Sound::kPlayerLaid:
            PlayerLaid(track);
            break;
        case Sound::kComputerLaid:
            ComputerLaid(track);
            break;
        case Sound::kDraw:
            DrawFromBoneYard(track);
            break;
        case Sound::kShuffle:
            Shuffle(track);
            break;
        case Sound::kPass:
            Pass(track);
            break;
        case Sound::kMatchWon:
            Notes(track, {{kC5, 0, 0.3}, {kE5, 0.11, 0.3}, {kG5, 0.22, 0.35}});
            break;
        case Sound::kMatchLost:
            Notes(track, {{kG4, 0, 0.35}, {kEb4, 0.22, 0.45}});
            break;
        case Sound::kGameWon:
            // Four notes climb 0.1 s apart, then three sound together at 0.5 s, with lower gains
            // because their peaks can add up.
            Notes(track, {{kC5, 0, 0.25},
                          {kE5, 0.1, 0.25},
                          {kG5, 0.2, 0.25},
                          {kC6, 0.3, 0.4},
                          {kC5, 0.5, 0.55, 0.5},
                          {kE5, 0.5, 0.55, 0.45},
                          {kG5, 0.5, 0.55, 0.4}});
            break;
        case Sound::kGameLost:
            Notes(track, {{kG4, 0, 0.3},
                          {kF4, 0.22, 0.3},
                          {kEb4, 0.44, 0.35},
                          {kC4, 0.7, 0.6, 0.7},
                          {kEb4, 0.7, 0.6, 0.4},
                          {kG3, 0.7, 0.6, 0.4}});
            break;
    }
    // The level is set before the fade; the fade only lowers samples, so the peak cannot rise
    // above the level afterwards. The quarter-length limit matters only for tracks shorter than
    // 0.12 s.
    track.Normalise(Level(sound));
    track.FadeOut(std::min(0.03, track.Seconds() / 4));
    return track;
}

}  // namespace dominoes::soundgen
