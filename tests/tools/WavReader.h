#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dominoes::soundgen::testing {

// Reads WAV files for the tests, written apart from the generator's writer so that the two
// cannot share a mistake: walks the RIFF chunks, takes the first "fmt " and "data" chunks and
// decodes 16-bit PCM.
class WavReader {
  public:
    struct File {
        std::uint32_t riffSize = 0;  // as stored: the file's size less 8
        int format = 0;              // 1 for PCM
        int channels = 0;
        std::uint32_t rate = 0;
        std::uint32_t bytesPerSecond = 0;
        int blockAlign = 0;
        int bits = 0;
        std::vector<std::int16_t> samples;
    };

    // The file, or nothing with a reason in `error` when it is malformed or cut short.
    static std::optional<File> Parse(const std::vector<std::uint8_t>& bytes, std::string& error);
    static std::optional<File> Load(const std::string& path, std::string& error);
};

}  // namespace dominoes::soundgen::testing
