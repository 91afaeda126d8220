/*
 * Prepares the folder, then draws and writes one sound after another; files already written stay
 * when a later one fails.
 */
#include "SoundSet.h"

#include <system_error>

#include "SoundArt.h"
#include "SoundName.h"
#include "WavWriter.h"

namespace dominoes::soundgen {

bool SoundSet::WriteAll(const std::filesystem::path& directory, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    // Catches a path that is not a folder even when no error was set; the message then has no
    // system text.
    if (code || !std::filesystem::is_directory(directory, code)) {
        error = "cannot use the folder " + directory.string() +
                (code ? ": " + code.message() : std::string());
        return false;
    }
    for (const Sound sound : SoundName::All()) {
        if (!WavWriter::Write(directory / SoundName::File(sound), SoundArt::Draw(sound), error)) {
            return false;
        }
    }
    return true;
}

}  // namespace dominoes::soundgen
