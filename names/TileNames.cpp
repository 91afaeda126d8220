/*
 * Writes tiles, faces, cells and laid tiles as short strings and reads them back. Picture names
 * are two pip digits and a suffix; a record is three characters from LaidPips and four from
 * CellKey, and ParseRecord splits it at the same place. The parsers return nothing for malformed
 * text, while the writers take their pips as given.
 */
#include "TileNames.h"

namespace dominoes::text {

namespace {
constexpr std::string_view kUprightSuffix = ".ico";
// Ends with the upright suffix too, so the parser compares everything after the pips, not just the
// ending.
constexpr std::string_view kLyingSuffix = "h.ico";

char Pip(int pip) { return static_cast<char>('0' + pip); }
// Two digits of a board coordinate; values outside 0..99 are folded into range rather than
// overflowing the field.
void TwoDigits(char* out, int value) {
    // Drops the sign, since a negative remainder would give characters below '0': -3 is written
    // "03".
    if (value < 0) value = -value;
    // The last remainder drops the hundreds: 123 is written "23".
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}
std::optional<int> PipAt(std::string_view text, std::size_t i) {
    // The bounds test comes first, so a short text is never read past its end.
    if (i >= text.size() || text[i] < '0' || text[i] > '6') return std::nullopt;
    return text[i] - '0';
}
std::optional<int> TwoDigitsAt(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return std::nullopt;
    for (std::size_t j = i; j < i + 2; ++j) {
        if (text[j] < '0' || text[j] > '9') return std::nullopt;
    }
    return (text[i] - '0') * 10 + (text[i + 1] - '0');
}
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

ShortText TileName(Tile tile) { return PictureName(Face::Upright(tile)); }

ShortText PictureName(Face face) {
    const char pips[3] = {Pip(face.first), Pip(face.second), '\0'};
    return ShortText(pips) + (face.lying ? kLyingSuffix : kUprightSuffix);
}

ShortText LaidPips(Face face) {
    // The third character tells how the tile lies: six-five gives "657" lying and "658" upright.
    const char pips[4] = {Pip(face.first), Pip(face.second), face.lying ? '7' : '8', '\0'};
    return ShortText(pips);
}

ShortText CellKey(Board::Cell cell) {
    // Zero-filled, so the fifth character ends the string.
    char key[5] = {};
    TwoDigits(key, cell.column);
    TwoDigits(key + 2, cell.row);
    return ShortText(key);
}

// A lying five-six at column 27, row 28 gives "5672728".
ShortText Record(const LaidTile& laid) { return LaidPips(laid.face) + CellKey(laid.cell).view(); }

std::optional<Tile> ParseTileName(std::string_view name) {
    const auto face = ParsePictureName(name);
    // "65.ico" names a tile; "56.ico" and "65h.ico" are only pictures of one.
    if (!face || face->lying || face->first < face->second) return std::nullopt;
    return face->Of();
}

std::optional<Face> ParsePictureName(std::string_view name) {
    const auto first = PipAt(name, 0);
    const auto second = PipAt(name, 1);
    if (!first || !second) return std::nullopt;
    // Both pips were found, so at least two characters exist and substr cannot throw.
    const std::string_view suffix = name.substr(2);
    if (suffix != kUprightSuffix && suffix != kLyingSuffix) return std::nullopt;
    return Face{static_cast<std::uint8_t>(*first), static_cast<std::uint8_t>(*second), suffix == kLyingSuffix};
}

bool IsBackPictureName(std::string_view name) {
    const std::string_view back = kBackPicture.view();
    if (name.size() != back.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only the name is lowered, so a match needs the constant in lower case.
        if (Lower(name[i]) != back[i]) return false;
    }
    return true;
}

std::optional<Face> ParseLaidPips(std::string_view pips) {
    const auto first = PipAt(pips, 0);
    const auto second = PipAt(pips, 1);
    if (pips.size() != 3 || !first || !second || (pips[2] != '7' && pips[2] != '8')) return std::nullopt;
    return Face{static_cast<std::uint8_t>(*first), static_cast<std::uint8_t>(*second), pips[2] == '7'};
}

std::optional<Board::Cell> ParseCellKey(std::string_view key) {
    const auto column = TwoDigitsAt(key, 0);
    const auto row = TwoDigitsAt(key, 2);
    // The size test rejects trailing characters, which the two reads would not notice.
    if (key.size() != 4 || !column || !row) return std::nullopt;
    return Board::Cell{*column, *row};
}

std::optional<LaidTile> ParseRecord(std::string_view record) {
    // Comes before the split, because substr(3) throws on a text shorter than three.
    if (record.size() != 7) return std::nullopt;
    const auto face = ParseLaidPips(record.substr(0, 3));
    const auto cell = ParseCellKey(record.substr(3));
    if (!face || !cell) return std::nullopt;
    // A record does not say what the tile was laid against, so that stays empty.
    return LaidTile{*face, *cell, std::nullopt};
}

}  // namespace dominoes::text
