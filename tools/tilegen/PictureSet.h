#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PictureSpec.h"
#include "RgbaImage.h"

namespace dominoes::tilegen {

// The game's whole set of pictures: 98 tile pictures and the face-down picture, each an icon
// file holding the picture at every size of TileArt::IconSizes.
class PictureSet {
  public:
    // The entries of one picture file, largest first.
    static std::vector<RgbaImage> Images(const PictureSpec& picture);

    // Writes every picture of PictureName::All() into `directory`, creating it if needed and
    // replacing files of the same names. False with a reason in `error` at the first failure.
    static bool WriteAll(const std::filesystem::path& directory, std::string& error);
};

}  // namespace dominoes::tilegen
