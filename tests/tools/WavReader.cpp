/*
 * Turns the bytes of a WAV file into its header fields and 16-bit samples. Load reads the whole
 * file into memory and hands it to Parse, which walks the chunks from byte 12 until the first data
 * chunk. The little-endian helpers check no bounds, so Parse tests the length before each use.
 * Failures return nothing and set the error text.
 */
#include "WavReader.h"

#include <fstream>
#include <iterator>

namespace dominoes::soundgen::testing {
namespace {

std::uint32_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}

// U16At returns an unsigned value, so shifting the upper half by 16 cannot overflow a signed int.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return U16At(b, at) | (U16At(b, at + 2) << 16);
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4)) == tag;
}

}  // namespace

std::optional<WavReader::File> WavReader::Parse(const std::vector<std::uint8_t>& bytes,
                                                std::string& error) {
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    File file;
    file.riffSize = U32At(bytes, 4);
    bool format = false;
    std::size_t at = 12;
    // Fewer than eight bytes left cannot hold a chunk header, so such a tail ends the walk.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32At(bytes, at + 4);
        const std::size_t body = at + 8;
        // The reads below rely on this check that the whole body is present.
        if (body + size > bytes.size()) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (TagAt(bytes, at, "fmt ") && !format) {
            // Sixteen bytes cover the fields read here; a longer chunk's extra bytes are skipped.
            if (size < 16) {
                error = "the format chunk is too short";
                return std::nullopt;
            }
            file.format = static_cast<int>(U16At(bytes, body));
            file.channels = static_cast<int>(U16At(bytes, body + 2));
            file.rate = U32At(bytes, body + 4);
            file.bytesPerSecond = U32At(bytes, body + 8);
            file.blockAlign = static_cast<int>(U16At(bytes, body + 12));
            file.bits = static_cast<int>(U16At(bytes, body + 14));
            format = true;
        } else if (TagAt(bytes, at, "data")) {
            if (!format || file.bits != 16 || size % 2 != 0) {
                error = "data before its format, or not 16-bit samples";
                return std::nullopt;
            }
            for (std::size_t i = body; i < body + size; i += 2) {
                // The cast restores the sign: 0xFFFF becomes -1.
                file.samples.push_back(static_cast<std::int16_t>(U16At(bytes, i)));
            }
            return file;
        }
        // A 5-byte chunk at 12 has its body at 20, so the next starts at 26.
        at = body + size + size % 2;  // chunks are padded to an even size
    }
    error = "no data chunk";
    return std::nullopt;
}

std::optional<WavReader::File> WavReader::Load(const std::string& path, std::string& error) {
    // Text mode could alter line-ending bytes on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return Parse(bytes, error);
}

}  // namespace dominoes::soundgen::testing
