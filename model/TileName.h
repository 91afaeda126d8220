#pragma once

#include <array>
#include <cstdint>

#include "ShortText.h"

namespace dominoes {

// Readings of a tile name such as "65.ico": the two pip digits, the higher first. The same
// readings apply to picture names ("56h.ico") and to records ("5672728"), whose first two
// characters are pips too.
namespace tile {

inline constexpr int kTileCount = 28;

// The 28 tile names in their fixed order, index 1 first (entry 0 is unused).
extern const std::array<ShortText, kTileCount + 1> kTileNames;

constexpr bool IsPipDigit(char c) { return c >= '0' && c <= '6'; }
constexpr int FirstPip(const ShortText& name) { return name.at(0) - '0'; }
constexpr int SecondPip(const ShortText& name) { return name.at(1) - '0'; }
constexpr bool IsDouble(const ShortText& name) { return name.at(1) == name.at(0); }
constexpr int Pips(const ShortText& name) { return FirstPip(name) + SecondPip(name); }

// True when the first two characters are pip digits: a tile name, picture name or record.
constexpr bool HoldsTile(const ShortText& name) {
    return IsPipDigit(name.at(0)) && IsPipDigit(name.at(1));
}

// The leading decimal number: 65 for "65.ico" and "65h.ico", 0 for "00.ico", " " and "NA".
int Number(const ShortText& name);

// The lying picture of a tile: its first two characters and "h.ico" ("568" gives "56h.ico").
ShortText HorizontalName(const ShortText& name);

// The upright picture of the pips a then b: "ab.ico".
ShortText UprightName(int first, int second);

// The pips a tile name or record shows, one bit per pip value; none for blanks and "NA".
constexpr unsigned PipSet(const ShortText& name) {
    return HoldsTile(name) ? (1u << FirstPip(name)) | (1u << SecondPip(name)) : 0u;
}

// The place of a tile in the fixed order of the tile names, 0..27 ("66" is 0, "10" is 27), read
// from the first two characters of a name or record in either pip order; -1 for no tile.
int Index(const ShortText& name);
// The bit of a tile in a set of tiles (bit n for index n); 0 for no tile.
inline std::uint32_t Bit(const ShortText& name) {
    const int i = Index(name);
    return i < 0 ? 0u : 1u << i;
}

}  // namespace tile
}  // namespace dominoes
