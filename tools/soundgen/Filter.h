#pragma once

#include "Track.h"

namespace dominoes::soundgen {

// A two-pole filter over a track (the usual biquad): a band around a frequency, or all below
// or above one. `q` narrows the band or sharpens the corner.
class Filter {
  public:
    static Filter BandPass(double hertz, double q);
    static Filter LowPass(double hertz, double q = 0.7071);
    static Filter HighPass(double hertz, double q = 0.7071);

    // The track filtered, in place.
    void Apply(Track& track) const;

  private:
    Filter(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
};

}  // namespace dominoes::soundgen
