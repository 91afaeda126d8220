#pragma once

#include <filesystem>
#include <string>

namespace dominoes::soundgen {

// The table's whole set of sounds, one WAV file each (SoundName, SoundArt).
class SoundSet {
  public:
    // Writes every sound into `directory`, creating it if needed and replacing files of the
    // same names. False with a reason in `error` at the first failure.
    static bool WriteAll(const std::filesystem::path& directory, std::string& error);
};

}  // namespace dominoes::soundgen
