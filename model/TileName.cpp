/*
 * Holds the tile names in their fixed order and converts between names, numbers, pips and indices.
 * The conversions look only at leading characters, so names, picture names and records can share
 * them. Index normalises the pip order, while the two picture names keep it.
 */
#include "TileName.h"

namespace dominoes::tile {

const std::array<ShortText, kTileCount + 1> kTileNames = {
    ShortText(),
    "66.ico", "55.ico", "44.ico", "33.ico", "22.ico", "11.ico", "00.ico",
    "65.ico", "64.ico", "63.ico", "62.ico", "61.ico", "60.ico",
    "54.ico", "53.ico", "52.ico", "51.ico", "50.ico",
    "43.ico", "42.ico", "41.ico", "40.ico",
    "32.ico", "31.ico", "30.ico",
    "21.ico", "20.ico",
    "10.ico",
};

int Number(const ShortText& name) {
    std::size_t i = 0;
    while (name.at(i) == ' ') ++i;
    int value = 0;
    // The limit stops the value at six digits, well inside an int: "5672728" gives 567272.
    for (; name.at(i) >= '0' && name.at(i) <= '9' && value < 100000; ++i) {
        value = value * 10 + (name.at(i) - '0');
    }
    return value;
}

ShortText HorizontalName(const ShortText& name) { return name.Sub(0, 2) + "h.ico"; }

ShortText UprightName(int first, int second) {
    const char digits[3] = {static_cast<char>('0' + first), static_cast<char>('0' + second), '\0'};
    return ShortText(digits) + ".ico";
}

int Index(const ShortText& name) {
    // Must come first: other characters would index outside the table.
    if (!HoldsTile(name)) return -1;
    const int a = FirstPip(name);
    const int b = SecondPip(name);
    const int high = a > b ? a : b;
    const int low = a > b ? b : a;
    // Doubles first, highest first; then by the higher pip, and within it the lower, both
    // going down: 65 64 63 62 61 60 54 ... 10.
    static constexpr std::array<std::array<std::int8_t, 7>, 7> kIndex = [] {
        std::array<std::array<std::int8_t, 7>, 7> index{};
        // Indices 0 to 6 belong to the doubles. "56" becomes high 6, low 5 and gets 7; "54" gets
        // 13.
        std::int8_t next = 7;
        for (int h = 6; h >= 0; --h) {
            index[h][h] = static_cast<std::int8_t>(6 - h);
            for (int l = h - 1; l >= 0; --l) index[h][l] = next++;
        }
        return index;
    }();
    return kIndex[high][low];
}

}  // namespace dominoes::tile
