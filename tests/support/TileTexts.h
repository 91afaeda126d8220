#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <array>

#include "LaidTile.h"
#include "TilePicture.h"
#include "TileText.h"
#include "TurnNotes.h"

// Tests state tiles as the game shows them: a tile, a laid tile or a turn's note compares
// equal to its text ("65.ico", "6572828", " ", "NA"), and prints as it. A free hand slot or
// bone yard entry equals either " " or "NA".
namespace dominoes {

inline bool operator==(const std::optional<Tile>& tile, const ShortText& text) {
    if (!tile) return text == text::kBlank || text == text::kFree;
    return text::TileName(*tile) == text;
}
inline bool operator==(Tile tile, const ShortText& text) { return text::TileName(tile) == text; }
inline bool operator==(const std::optional<LaidTile>& laid, const ShortText& text) {
    return text::LedgerEntry(laid) == text;
}
inline bool operator==(const LaidTile& laid, const ShortText& text) { return text::Record(laid) == text; }
inline bool operator==(Face face, const ShortText& text) {
    return text::PictureName(face) == text || text::LaidPips(face) == text;
}
inline bool operator==(const std::optional<TileNote>& note, const ShortText& text) {
    return note && text::Of(*note) == text;
}
inline bool operator==(const std::optional<CellNote>& note, const ShortText& text) {
    return note && text::Of(*note) == text;
}
inline bool operator==(const std::optional<DrawNote>& note, const ShortText& text) {
    return note && text::Of(*note) == text;
}
inline bool operator==(const std::optional<LaidTile>& laid, const char* text) { return laid == ShortText(text); }
inline bool operator==(const std::optional<Tile>& tile, const char* text) { return tile == ShortText(text); }

// Tiles written as the game shows them: a tile by its name ("65.ico"), a laid tile by its
// record ("6572828"), a face by its picture ("56h.ico"). A text that is none of these throws.
// Name gives the text of a hand slot (" " when empty) or a ledger entry ("NA").
inline Tile T(std::string_view name) {
    const std::optional<Face> face = text::ParsePictureName(name);
    if (!face || face->lying) throw std::invalid_argument("no tile name: " + std::string(name));
    return face->Of();
}
inline LaidTile R(std::string_view record) {
    const std::optional<LaidTile> laid = text::ParseRecord(record);
    if (!laid) throw std::invalid_argument("no record: " + std::string(record));
    return *laid;
}
inline Face F(std::string_view picture) {
    const std::optional<Face> face = text::ParsePictureName(picture);
    if (!face) throw std::invalid_argument("no picture name: " + std::string(picture));
    return *face;
}
inline std::string Name(const std::optional<Tile>& tile) { return text::HandEntry(tile).str(); }
inline std::string Name(Tile tile) { return text::TileName(tile).str(); }
inline std::string Name(const std::optional<LaidTile>& laid) { return text::LedgerEntry(laid).str(); }
inline std::string Name(const LaidTile& laid) { return text::Record(laid).str(); }
inline std::string Name(Face face) { return text::LaidPips(face).str(); }
inline std::string Name(const TileNote& note) { return text::Of(note).str(); }
inline std::string Name(const CellNote& note) { return text::Of(note).str(); }
inline std::string Name(const DrawNote& note) { return text::Of(note).str(); }
// A picture of the table by the name of its picture file: "65.ico", "56h.ico", "back.ico", or
// an empty text for none.
inline ShortText PictureName(const TilePicture& picture) {
    if (picture.IsBack()) return ShortText("back.ico");
    if (const auto face = picture.FaceShown()) return text::PictureName(*face);
    return ShortText();
}
inline bool operator==(const TilePicture& picture, const ShortText& text) { return PictureName(picture) == text; }

// The texts of a table's entries 1..28.
template <typename T>
std::vector<std::string> Names(const std::array<T, 29>& table) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i <= 28; ++i) out.push_back(Name(table[i]));
    return out;
}

// The picture a cell shows, or an empty text.
inline ShortText PictureAt(const Board& board, int column, int row) {
    const std::optional<Face> face = board.FaceAt(column, row);
    return face ? text::PictureName(*face) : ShortText();
}

inline void PrintTo(const Tile& tile, std::ostream* out) { *out << text::TileName(tile).view(); }
inline void PrintTo(const Face& face, std::ostream* out) { *out << text::PictureName(face).view(); }
inline void PrintTo(const LaidTile& laid, std::ostream* out) { *out << text::Record(laid).view(); }
inline void PrintTo(const TileNote& note, std::ostream* out) { *out << text::Of(note).view(); }
inline void PrintTo(const CellNote& note, std::ostream* out) { *out << text::Of(note).view(); }
inline void PrintTo(const DrawNote& note, std::ostream* out) { *out << text::Of(note).view(); }
inline void PrintTo(const TilePicture& picture, std::ostream* out) {
    *out << '"' << PictureName(picture).view() << '"';
}
inline void PrintTo(const ShortText& text, std::ostream* out) { *out << '"' << text.view() << '"'; }

}  // namespace dominoes
