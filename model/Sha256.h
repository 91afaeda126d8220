#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dominoes {

// SHA-256 (FIPS 180-4) in plain C++: the hash of the deal's fingerprint (DealSeal.h). Feed it
// bytes in as many pieces as you like, then take the digest once.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();

    void Add(std::span<const std::uint8_t> bytes);
    void Add(std::string_view text);
    // The digest of everything added; the hash cannot be fed after it.
    Digest Finish();

    // The digest of one piece.
    static Digest Of(std::string_view text);
    // A digest in 64 lowercase hexadecimal digits, as sha256sum prints it.
    static std::string Hex(const Digest& digest);

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // bytes added
};

}  // namespace dominoes
