/*
 * Encodes a track into a byte vector in memory, then writes that vector to disk in one call.
 * ByteSink appends the header fields and samples low byte first, whatever the machine's byte
 * order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace dominoes::soundgen {
namespace {

class ByteSink {
  public:
    explicit ByteSink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    // Takes a four-letter literal; the fifth char is its terminating null, which is not copied.
    void Tag(const char (&tag)[5]) { bytes_.insert(bytes_.end(), tag, tag + 4); }
    void U16(unsigned value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFFu));
        bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFFu);
        U16(value >> 16);
    }

  private:
    std::vector<std::uint8_t>& bytes_;
};

// Clamping comes first so that the cast cannot overflow. Scaling by 32767 is symmetric: -1 gives
// -32767, and -32768 is not produced.
std::int16_t Pcm(float sample) {
    const double clipped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clipped * 32767));
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const Track& track) {
    constexpr unsigned kBlock = kBits / 8;
    const auto data = static_cast<std::uint32_t>(track.Size() * kBlock);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kHeaderSize + data);
    ByteSink out(bytes);
    out.Tag("RIFF");
    // This size leaves out the tag and the size field itself: 6174 samples give 12348 data bytes,
    // 12384 here and a file of 12392.
    out.U32(static_cast<std::uint32_t>(kHeaderSize - 8) + data);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);  // the size of the format chunk
    out.U16(1);   // PCM
    out.U16(1);   // mono
    out.U32(Track::kRate);
    out.U32(Track::kRate * kBlock);  // bytes a second
    out.U16(kBlock);
    out.U16(kBits);
    out.Tag("data");
    out.U32(data);
    for (const float sample : track.Samples()) out.U16(static_cast<std::uint16_t>(Pcm(sample)));
    return bytes;
}

bool WavWriter::Write(const std::filesystem::path& path, const Track& track, std::string& error) {
    const std::vector<std::uint8_t> bytes = Encode(track);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after close, so a failed open, write or final flush all show up here.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace dominoes::soundgen
