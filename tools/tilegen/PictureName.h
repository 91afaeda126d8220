#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PictureDesign.h"

namespace dominoes::tilegen {

// Picture file names: "ab.ico" for an upright tile, "abh.ico" for a lying one (a and b are
// the pips in drawing order, 0..6) and "back.ico" for the face-down picture, in the game's one
// grammar of tile names (names/TileNames.h), told here as the pictures the generator draws.
class PictureName {
  public:
    static constexpr int kMaxPip = 6;
    static constexpr int kTilePictureCount = 2 * (kMaxPip + 1) * (kMaxPip + 1);  // 98

    // The picture a name stands for, or nothing when it names none. Tile pictures are named in
    // lower case; the face-down picture's name matches in any case.
    static std::optional<PictureDesign> Parse(std::string_view name);

    // The file name of a picture ("61.ico", "16h.ico", "back.ico").
    static std::string Make(const PictureDesign& picture);

    // Every picture of the game: the upright and the lying picture of each ordered pair of
    // pips, then "back.ico". 99 names, none twice.
    static std::vector<std::string> All();
};

}  // namespace dominoes::tilegen
