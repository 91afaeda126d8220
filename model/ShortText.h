#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dominoes {

// A short text of at most 15 characters held by value: the names of tiles and their pictures
// (names/TileNames.h), records ("5672728"), cell keys ("2828") and the free-entry markers " " and
// "NA".
// Copying and comparing never allocate; two texts compare equal when their characters do.
class ShortText {
public:
    static constexpr std::size_t kCapacity = 15;

    constexpr ShortText() = default;
    constexpr ShortText(const char* text) { Assign(std::string_view(text)); }  // NOLINT: implicit on purpose
    constexpr explicit ShortText(std::string_view text) { Assign(text); }

    constexpr std::size_t size() const {
        std::size_t n = 0;
        while (n < kCapacity && chars_[n] != '\0') ++n;
        return n;
    }
    constexpr bool empty() const { return chars_[0] == '\0'; }
    constexpr std::string_view view() const { return std::string_view(chars_.data(), size()); }
    std::string str() const { return std::string(view()); }

    // Character at a zero-based position; '\0' past the end, so short entries read safely.
    constexpr char at(std::size_t i) const { return i < kCapacity ? chars_[i] : '\0'; }

    // The characters from a zero-based position on, at most `count` of them.
    constexpr ShortText Sub(std::size_t from, std::size_t count) const {
        const std::string_view v = view();
        if (from >= v.size()) return ShortText();
        return ShortText(v.substr(from, count));
    }

    constexpr ShortText operator+(std::string_view tail) const {
        ShortText out = *this;
        std::size_t n = size();
        for (char c : tail) {
            if (n >= kCapacity) break;
            out.chars_[n++] = c;
        }
        return out;
    }

    constexpr bool operator==(const ShortText&) const = default;
    constexpr bool operator==(const char* other) const { return view() == std::string_view(other); }

private:
    constexpr void Assign(std::string_view text) {
        const std::size_t n = text.size() < kCapacity ? text.size() : kCapacity;
        for (std::size_t i = 0; i < n; ++i) chars_[i] = text[i];
    }

    std::array<char, kCapacity + 1> chars_{};
};

// The free-entry markers.
inline constexpr ShortText kBlank(" ");
inline constexpr ShortText kNA("NA");

}  // namespace dominoes
