#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "RgbaImage.h"

namespace dominoes::tilegen {

// Encodes pictures as one Windows icon file (.ico), one entry per picture in the given order:
// each a 32-bit BGRA device-independent bitmap (rows from the bottom, height doubled in its
// header) followed by its 1-bit transparency mask, set where a pixel is fully transparent.
class IcoWriter {
  public:
    static constexpr int kMaxSide = 256;
    static constexpr std::size_t kMaxImages = 0xFFFF;

    // The file's bytes; empty when there are no pictures, too many, or one is empty or has a
    // side over 256 pixels.
    static std::vector<std::uint8_t> Encode(const std::vector<RgbaImage>& images);

    // Encodes and writes the file, replacing it. False with a reason in `error` when the
    // pictures cannot be encoded or the file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::vector<RgbaImage>& images,
                      std::string& error);
};

}  // namespace dominoes::tilegen
