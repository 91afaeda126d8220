/*
 * Turns a deal into one fixed text, hashes that text into its seal, and checks a given fingerprint
 * against a deal's text. Writing and hashing share WriteDealText, so the text shown is the text
 * that was hashed. ReadDealText goes the other way, refusing any text that is not in that exact
 * form, and computes the seal afresh. Verify builds on it and compares digits; problems come back
 * as messages, not exceptions.
 */
#include "DealSeal.h"

#include <cstring>

namespace dominoes {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

// Capitals are refused, which keeps a deal's text to one spelling; Verify lowers a fingerprint's
// letters before it asks here.
std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// The result is a view into the caller's characters, so it lasts only as long as they do.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The deal's text written into its 116 characters, and room for the last tile's hyphen that
// is written and then left out.
using DealTextChars = std::array<char, DealSeal::kTextLength + 1>;

// Each byte of the secret as its two digits, and each tile as its two pips and a hyphen, in the
// order they lie in memory: written a whole piece at a time.
constexpr std::array<std::array<char, 2>, 256> kByteDigits = [] {
    std::array<std::array<char, 2>, 256> digits{};
    // The high half comes first: byte 0xa7 becomes "a7".
    for (std::size_t byte = 0; byte < digits.size(); ++byte) digits[byte] = {kDigits[byte >> 4], kDigits[byte & 0x0f]};
    return digits;
}();
constexpr std::array<std::array<char, 3>, Tile::kCount> kTileText = [] {
    std::array<std::array<char, 3>, Tile::kCount> text{};
    for (int i = 0; i < Tile::kCount; ++i) {
        const Tile tile = Tile::FromIndex(i);
        text[static_cast<std::size_t>(i)] = {static_cast<char>('0' + tile.High()), static_cast<char>('0' + tile.Low()), '-'};
    }
    return text;
}();

// The array starts uninitialised, but the pieces cover it all: 32 digits, the colon and 28 * 3
// tile characters make 117. The last tile starts at 33 + 3 * 27 = 114, so its hyphen lands at 116,
// just past the text proper.
DealTextChars WriteDealText(const DealSeal::Salt& salt, const DealOrder& order) {
    // Every piece at its fixed place: two digits a byte, the colon, three characters a tile.
    DealTextChars text;
    for (std::size_t i = 0; i < salt.size(); ++i) std::memcpy(&text[2 * i], kByteDigits[salt[i]].data(), 2);
    text[32] = ':';
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::memcpy(&text[33 + 3 * i], kTileText[static_cast<std::size_t>(order[i].Index())].data(), 3);
    }
    return text;
}

}  // namespace

DealSeal DealSeal::Of(const Salt& salt, const DealOrder& order) {
    const DealTextChars text = WriteDealText(salt, order);
    // Only kTextLength characters are hashed; taking in the final hyphen would change every
    // fingerprint.
    return DealSeal{salt, Sha256::Of(std::string_view(text.data(), kTextLength))};
}

std::string RevealedDeal::Text() const { return fingerprint::DealText(seal.salt, order); }

namespace fingerprint {

std::string DealText(const DealSeal::Salt& salt, const DealOrder& order) {
    const DealTextChars text = WriteDealText(salt, order);
    return std::string(text.data(), DealSeal::kTextLength);
}

Read ReadDealText(std::string_view text) {
    text = Trimmed(text);
    // Checking the length first keeps every fixed position read below inside the text.
    if (text.size() != DealSeal::kTextLength) {
        return {std::nullopt, "a deal's text is " + std::to_string(DealSeal::kTextLength) +
                                  " characters long, this one " + std::to_string(text.size())};
    }
    RevealedDeal deal;
    for (std::size_t i = 0; i < deal.seal.salt.size(); ++i) {
        const auto high = HexValue(text[2 * i]);
        const auto low = HexValue(text[2 * i + 1]);
        if (!high || !low) {
            return {std::nullopt, "the secret before the colon must be 32 lowercase hexadecimal digits"};
        }
        deal.seal.salt[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    if (text[32] != ':') return {std::nullopt, "a colon must follow the 32 digits of the secret"};
    // One bit for each tile met so far. With 28 places and no tile allowed twice, a text that
    // passes holds the full set.
    std::uint32_t seen = 0;
    for (std::size_t k = 0; k < deal.order.size(); ++k) {
        const std::size_t at = 33 + 3 * k;
        // Tile k starts at 33 + 3 * k, so the hyphen before the second tile, which starts at 36,
        // is at 35.
        if (k > 0 && text[at - 1] != '-') return {std::nullopt, "the tiles must be separated by hyphens"};
        const char high = text[at];
        const char low = text[at + 1];
        // Each tile has one accepted spelling: "63" passes and "36" is refused.
        if (high < '0' || high > '6' || low < '0' || low > '6' || low > high) {
            return {std::nullopt, "tile " + std::to_string(k + 1) + " must be two pips from 0 to 6, the higher first"};
        }
        const Tile tile = Tile::Of(high - '0', low - '0');
        if ((seen & tile.Bit()) != 0) {
            return {std::nullopt, "the tile " + std::string(text.substr(at, 2)) + " is dealt twice"};
        }
        seen |= tile.Bit();
        deal.order[k] = tile;
    }
    // The hash is worked out from the salt and order just read, since the text itself carries
    // none.
    deal.seal = DealSeal::Of(deal.seal.salt, deal.order);
    return {deal, std::string()};
}

Verdict Verify(std::string_view given, std::string_view dealText) {
    given = Trimmed(given);
    std::string digits;
    for (const char c : given) {
        const char lower = c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
        if (!HexValue(lower)) return {false, "a fingerprint is made of hexadecimal digits (0-9, a-f)"};
        digits.push_back(lower);
    }
    // The length is judged after trimming and after every character has proved to be a digit, so a
    // stray character is reported before a wrong length.
    if (digits.size() < DealSeal::kShortDigits || digits.size() > 64) {
        return {false, "a fingerprint is " + std::to_string(DealSeal::kShortDigits) +
                           " to 64 hexadecimal digits, this one " + std::to_string(digits.size())};
    }
    const Read read = ReadDealText(dealText);
    if (!read.deal) return {false, "not a deal: " + read.problem};
    const std::string hash = read.deal->seal.Hex();
    // Only as many leading digits as were given are compared, so a shortened fingerprint matches
    // by its beginning and a full one must agree in all 64.
    if (hash.compare(0, digits.size(), digits) != 0) {
        return {false, "no match: this deal's fingerprint is " + hash + ", not " + digits};
    }
    const std::string whole = digits.size() == 64 ? "the whole fingerprint" : "the first " + std::to_string(digits.size()) + " digits of its fingerprint";
    return {true, "match: the deal has " + whole + " " + hash};
}

}  // namespace fingerprint
}  // namespace dominoes
