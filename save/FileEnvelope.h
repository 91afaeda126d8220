#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dominoes {

// The frame of every file the program keeps for the player: the mark "DOMINOES", a four-letter
// kind ("GAME", "STAT"), the format version, the length of the contents, the contents, and a
// CRC-32 of everything before it. Opening a file checks the frame only: a file too short or
// too long, not ours, of another kind, of a newer format, or whose check sum does not match is
// refused with the reason in plain words.
class FileEnvelope {
public:
    using Kind = std::array<char, 4>;
    // No file of ours is larger: a bigger one is refused before its contents are looked at.
    static constexpr std::size_t kMaxContents = 4u << 20;

    static std::vector<std::uint8_t> Wrap(const Kind& kind, std::uint16_t version,
                                          const std::vector<std::uint8_t>& contents);

    struct Opened {
        std::span<const std::uint8_t> contents;  // inside the bytes given to Open
        std::string problem;                     // empty when the frame is sound
        std::uint16_t version = 0;               // the format the contents are written in
    };
    // `newest` is the newest format version this program reads.
    static Opened Open(std::span<const std::uint8_t> bytes, const Kind& kind,
                       std::uint16_t newest);

    static std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
};

}  // namespace dominoes
