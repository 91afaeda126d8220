#pragma once

#include <cstddef>
#include <vector>

namespace dominoes::soundgen {

// A mono sound being made: samples between -1 and 1 (more while it is mixed) at kRate samples a
// second. Sounds are mixed into it at a time, then brought to their level and faded out.
class Track {
  public:
    static constexpr int kRate = 44100;

    Track() = default;
    // `seconds` of silence.
    explicit Track(double seconds);

    std::size_t Size() const { return samples_.size(); }
    double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    float At(std::size_t i) const { return samples_[i]; }
    float& operator[](std::size_t i) { return samples_[i]; }
    const std::vector<float>& Samples() const { return samples_; }

    // The sample index of a time, and the time of an index.
    static std::size_t Index(double seconds);
    static double Time(std::size_t index) { return static_cast<double>(index) / kRate; }

    // `other` added in from `seconds` on, times `gain`; what runs past the end is cut.
    void Mix(const Track& other, double seconds, double gain = 1.0);
    // The largest magnitude of a sample.
    double Peak() const;
    // Scaled so that the peak is `peak` (a silent track stays silent).
    void Normalise(double peak);
    // The last `seconds` brought down to silence along a half cosine, so the sound ends without
    // a click.
    void FadeOut(double seconds);

    bool operator==(const Track&) const = default;

  private:
    std::vector<float> samples_;
};

}  // namespace dominoes::soundgen
