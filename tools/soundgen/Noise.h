#pragma once

#include <cstdint>

namespace dominoes::soundgen {

// White noise and the small random choices of a sound, from a seed: the same seed gives the
// same sound on every machine (the standard library's distributions do not promise that).
class Noise {
  public:
    explicit Noise(std::uint64_t seed);

    // Evenly between -1 and 1.
    double Next();
    // Evenly between `low` and `high`.
    double Between(double low, double high);

  private:
    std::uint64_t state_;
};

}  // namespace dominoes::soundgen
