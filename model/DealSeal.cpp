#include "DealSeal.h"

namespace dominoes {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The deal's text written into its 116 characters.
using DealTextChars = std::array<char, DealSeal::kTextLength>;

DealTextChars WriteDealText(const DealSeal::Salt& salt, const DealOrder& order) {
    // Every character at its fixed place: two digits a byte, the colon, three characters a tile.
    DealTextChars text;
    for (std::size_t i = 0; i < salt.size(); ++i) {
        text[2 * i] = kDigits[salt[i] >> 4];
        text[2 * i + 1] = kDigits[salt[i] & 0x0f];
    }
    text[32] = ':';
    for (std::size_t i = 0; i < order.size(); ++i) {
        text[33 + 3 * i] = static_cast<char>('0' + order[i].High());
        text[34 + 3 * i] = static_cast<char>('0' + order[i].Low());
        if (i + 1 < order.size()) text[35 + 3 * i] = '-';
    }
    return text;
}

}  // namespace

DealSeal DealSeal::Of(const Salt& salt, const DealOrder& order) {
    const DealTextChars text = WriteDealText(salt, order);
    return DealSeal{salt, Sha256::Of(std::string_view(text.data(), text.size()))};
}

std::string RevealedDeal::Text() const { return fingerprint::DealText(seal.salt, order); }

namespace fingerprint {

std::string DealText(const DealSeal::Salt& salt, const DealOrder& order) {
    const DealTextChars text = WriteDealText(salt, order);
    return std::string(text.data(), text.size());
}

Read ReadDealText(std::string_view text) {
    text = Trimmed(text);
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
    std::uint32_t seen = 0;
    for (std::size_t k = 0; k < deal.order.size(); ++k) {
        const std::size_t at = 33 + 3 * k;
        if (k > 0 && text[at - 1] != '-') return {std::nullopt, "the tiles must be separated by hyphens"};
        const char high = text[at];
        const char low = text[at + 1];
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
    if (digits.size() < DealSeal::kShortDigits || digits.size() > 64) {
        return {false, "a fingerprint is " + std::to_string(DealSeal::kShortDigits) +
                           " to 64 hexadecimal digits, this one " + std::to_string(digits.size())};
    }
    const Read read = ReadDealText(dealText);
    if (!read.deal) return {false, "not a deal: " + read.problem};
    const std::string hash = read.deal->seal.Hex();
    if (hash.compare(0, digits.size(), digits) != 0) {
        return {false, "no match: this deal's fingerprint is " + hash + ", not " + digits};
    }
    const std::string whole = digits.size() == 64 ? "the whole fingerprint" : "the first " + std::to_string(digits.size()) + " digits of its fingerprint";
    return {true, "match: the deal has " + whole + " " + hash};
}

}  // namespace fingerprint
}  // namespace dominoes
