/*
 * Translates between picture file names and the designs the generator draws, leaving the spelling
 * to the text helpers; All builds its list through Make, so both share one spelling.
 */
#include "PictureName.h"

#include "TileNames.h"

namespace dominoes::tilegen {

std::optional<PictureDesign> PictureName::Parse(std::string_view name) {
    if (text::IsBackPictureName(name)) return PictureDesign{PictureKind::kBack, 0, 0};
    const std::optional<Face> face = text::ParsePictureName(name);
    if (!face) return std::nullopt;
    return PictureDesign{face->lying ? PictureKind::kLying : PictureKind::kUpright, face->first, face->second};
}

std::string PictureName::Make(const PictureDesign& picture) {
    if (picture.kind == PictureKind::kBack) return text::kBackPicture.str();
    // The casts keep only the low byte, so the pips must already be in range: 256 would become 0.
    const Face face{static_cast<std::uint8_t>(picture.first), static_cast<std::uint8_t>(picture.second),
                    picture.kind == PictureKind::kLying};
    return text::PictureName(face).str();
}

std::vector<std::string> PictureName::All() {
    std::vector<std::string> names;
    names.reserve(kTilePictureCount + 1);
    for (int first = 0; first <= kMaxPip; ++first) {
        for (int second = 0; second <= kMaxPip; ++second) {
            // The lying picture follows its upright partner: 00.ico, 00h.ico, 01.ico, 01h.ico and
            // so on.
            names.push_back(Make({PictureKind::kUpright, first, second}));
            names.push_back(Make({PictureKind::kLying, first, second}));
        }
    }
    names.push_back(Make({PictureKind::kBack, 0, 0}));
    return names;
}

}  // namespace dominoes::tilegen
