#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Track.h"

namespace dominoes::soundgen {

// Encodes a track as a WAV file: RIFF, one "fmt " chunk for 16-bit PCM, mono, at the track's
// rate, then one "data" chunk of little-endian samples. Samples beyond full scale are clipped.
class WavWriter {
  public:
    static constexpr std::size_t kHeaderSize = 44;
    static constexpr int kBits = 16;

    static std::vector<std::uint8_t> Encode(const Track& track);

    // Encodes and writes the file, replacing it. False with a reason in `error` when it cannot
    // be written.
    static bool Write(const std::filesystem::path& path, const Track& track, std::string& error);
};

}  // namespace dominoes::soundgen
