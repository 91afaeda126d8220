/*
 * Draws every picture at each of its icon sizes and writes one icon file per name.
 */
#include "PictureSet.h"

#include <system_error>

#include "IcoWriter.h"
#include "PictureName.h"
#include "TileArt.h"

namespace dominoes::tilegen {

std::vector<RgbaImage> PictureSet::Images(const PictureSpec& picture) {
    std::vector<RgbaImage> images;
    for (const TileArt::Size& size : TileArt::IconSizes(picture.kind)) {
        images.push_back(TileArt::Draw(picture, size.width, size.height));
    }
    return images;
}

bool PictureSet::WriteAll(const std::filesystem::path& directory, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    // is_directory resets `code`, so the system's message is added only when a call failed, not
    // when the path is simply no folder.
    if (code || !std::filesystem::is_directory(directory, code)) {
        error = "cannot use the folder " + directory.string() +
                (code ? ": " + code.message() : std::string());
        return false;
    }
    for (const std::string& name : PictureName::All()) {
        const std::optional<PictureSpec> picture = PictureName::Parse(name);
        if (!picture) {
            error = "unknown picture " + name;
            return false;
        }
        // Stops at the first failure with the writer's reason in `error`; files already written
        // stay in place.
        if (!IcoWriter::Write(directory / name, Images(*picture), error)) return false;
    }
    return true;
}

}  // namespace dominoes::tilegen
