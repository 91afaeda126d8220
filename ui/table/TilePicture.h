#pragma once

#include <cstdint>
#include <optional>

#include "Tile.h"

namespace dominoes {

// What a picture of the table shows: nothing, a tile face up as it lies (its pips in the order
// laid, lying or upright), or the back of a tile. The window draws it; the state line names it
// ("65.ico", "56h.ico", "back.ico").
class TilePicture {
public:
    constexpr TilePicture() = default;
    static constexpr TilePicture Of(Face face) { return TilePicture(Kind::FaceUp, face); }
    // A tile of a hand, upright with its high pip on top.
    static constexpr TilePicture Of(Tile tile) { return Of(Face::Upright(tile)); }
    static constexpr TilePicture Back() { return TilePicture(Kind::Back, Face{}); }

    constexpr bool Empty() const { return kind_ == Kind::None; }
    constexpr bool IsBack() const { return kind_ == Kind::Back; }
    // The face shown; none for nothing or a back.
    constexpr std::optional<Face> FaceShown() const {
        if (kind_ != Kind::FaceUp) return std::nullopt;
        return face_;
    }
    // Its shape: a lying tile is twice as wide as tall, an upright one twice as tall as wide,
    // and the back of the face-down tiles square.
    constexpr bool Lying() const { return kind_ == Kind::FaceUp && face_.lying; }

    constexpr bool operator==(const TilePicture&) const = default;

private:
    enum class Kind : std::uint8_t { None, FaceUp, Back };
    constexpr TilePicture(Kind kind, Face face) : kind_(kind), face_(face) {}

    Kind kind_ = Kind::None;
    Face face_{};
};

}  // namespace dominoes
