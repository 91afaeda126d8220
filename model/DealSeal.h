#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Sha256.h"
#include "Tile.h"

namespace dominoes {

// The 28 tiles of a deal as they lie face down, position 1 first.
using DealOrder = std::array<Tile, Tile::kCount>;

// The deal's fingerprint: a commitment, made when the tiles are shuffled and before the first
// pick, to the order of the 28 face-down tiles. It is the SHA-256 of the deal's text
//
//     SALT:TT-TT-...-TT
//
// SALT: the deal's secret, 16 bytes in 32 lowercase hexadecimal digits; then a colon; then the
// 28 tiles in their face-down order, position 1 first, each as its two pips, the higher first
// ("65", "00"), with a hyphen between two tiles: 116 ASCII characters in all, and nothing else
// (no newline). The secret keeps the fingerprint from telling the deal before it is revealed;
// it is not drawn from the game's random source (SaltSource.h), so the deal is drawn as ever.
// After the match the text is revealed, and anyone can hash it again:
//
//     printf '%s' 'SALT:TT-...-TT' | sha256sum
struct DealSeal {
    using Salt = std::array<std::uint8_t, 16>;
    // The digits of the fingerprint shown on the table and in the review.
    static constexpr std::size_t kShortDigits = 12;
    static constexpr std::size_t kTextLength = 32 + 1 + 28 * 3 - 1;

    Salt salt{};
    Sha256::Digest commitment{};

    // The seal of an order with a secret.
    static DealSeal Of(const Salt& salt, const DealOrder& order);
    // Whether this is the seal of `order`.
    bool Seals(const DealOrder& order) const { return Of(salt, order).commitment == commitment; }

    std::string Hex() const { return Sha256::Hex(commitment); }
    std::string Short() const { return Hex().substr(0, kShortDigits); }

    bool operator==(const DealSeal&) const = default;
};

// A deal revealed after its match: its seal and the order it sealed.
struct RevealedDeal {
    DealSeal seal;
    DealOrder order{};

    // The deal's text, whose hash the fingerprint is.
    std::string Text() const;

    bool operator==(const RevealedDeal&) const = default;
};

namespace fingerprint {

// The deal's text of a secret and an order.
std::string DealText(const DealSeal::Salt& salt, const DealOrder& order);

// A deal's text read back: the deal with its seal worked out, or what is wrong with the text in
// plain words.
struct Read {
    std::optional<RevealedDeal> deal;
    std::string problem;
};
Read ReadDealText(std::string_view text);

// Whether a deal's text has a fingerprint: the whole one (64 hexadecimal digits) or the short
// one the table shows (its first 12 digits or more), in either case. `text` tells the answer
// in plain words.
struct Verdict {
    bool matches = false;
    std::string text;
};
Verdict Verify(std::string_view fingerprint, std::string_view dealText);

}  // namespace fingerprint
}  // namespace dominoes
