#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RgbaImage.h"

namespace dominoes::tilegen::testing {

// Reads icon files for the tests, written apart from the generator's writer so that the two
// cannot share a mistake. Knows only 32-bit uncompressed entries, the kind the generator makes.
class IcoReader {
  public:
    struct Entry {
        // From the directory.
        int directoryWidth;  // as stored: 0 stands for 256
        int directoryHeight;
        int planes;
        int bitCount;
        std::uint32_t bytesInResource;
        std::uint32_t offset;
        // From the bitmap header.
        std::uint32_t headerSize;
        std::int32_t bitmapWidth;
        std::int32_t bitmapHeight;  // twice the picture's height
        int bitmapBitCount;
        std::uint32_t compression;
        std::uint32_t imageBytes;
        // Decoded.
        RgbaImage image;
        std::vector<std::vector<bool>> transparentMask;  // [y][x], rows from the top
        bool maskPaddingClear;  // the unused bits at the end of each mask row are 0
    };

    struct File {
        int reserved;
        int type;
        std::vector<Entry> entries;
    };

    // The file, or nothing with a reason in `error` when it is malformed or truncated.
    static std::optional<File> Parse(const std::vector<std::uint8_t>& bytes, std::string& error);
    static std::optional<File> Load(const std::string& path, std::string& error);
};

}  // namespace dominoes::tilegen::testing
