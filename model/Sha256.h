#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dominoes {

// SHA-256 (FIPS 180-4) in plain C++: the hash of the deal's fingerprint (DealSeal.h). Feed it
// bytes in as many pieces as you like, then take the digest once. Where the processor has the
// SHA instructions (x86-64 with SHA and SSE4.1) the rounds run on them; the digest is the same.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;
    // How the rounds are worked out: the quickest way the processor allows, or the plain C++
    // rounds everywhere (the tests compare the two).
    enum class Rounds { Quickest, Plain };

    explicit Sha256(Rounds rounds = Rounds::Quickest);

    void Add(std::span<const std::uint8_t> bytes);
    void Add(std::string_view text);
    // The digest of everything added; the hash cannot be fed after it.
    Digest Finish();

    // The digest of one piece.
    static Digest Of(std::string_view text, Rounds rounds = Rounds::Quickest);
    // A digest in 64 lowercase hexadecimal digits, as sha256sum prints it.
    static std::string Hex(const Digest& digest);
    // Whether this processor's SHA instructions work out the rounds.
    static bool HasShaInstructions();

    using State = std::array<std::uint32_t, 8>;
    using BlockRounds = void (*)(State& state, const std::uint8_t* blocks, std::size_t count);

private:
    BlockRounds rounds_;
    State state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // bytes added
};

}  // namespace dominoes
