#pragma once

#include <array>

#include "Noise.h"
#include "Track.h"

namespace dominoes::soundgen {

// How a tile strikes the table: a burst of noise through a band, dying within milliseconds,
// over the short ringing of the tile (a few modes) and the dull thump of the wooden table.
struct ClickShape {
    double bandHertz = 3400;
    double bandQ = 1.4;
    double burstDecay = 0.0025;  // seconds to fall to 1/e
    std::array<double, 3> modes{2450, 3900, 5600};
    double ringDecay = 0.007;
    double thumpHertz = 190;
    double thumpGain = 0.3;
};

// The pieces the table's sounds are made of, each at about unit level.
class Voices {
  public:
    static constexpr double kClickSeconds = 0.09;

    static Track Click(const ClickShape& shape, Noise& noise);
    // A tile slid across the cloth: band-passed noise that swells and fades over `seconds`.
    static Track Slide(double seconds, double bandHertz, Noise& noise);
    // A knuckle on the table: a low, quickly damped knock.
    static Track Knock(double hertz, Noise& noise);
    // A soft mallet note: a fundamental and two quieter partials, each dying away, the higher
    // ones sooner; `decay` is the fundamental's time to fall to 1/e.
    static Track Note(double hertz, double seconds, double decay);
};

}  // namespace dominoes::soundgen
