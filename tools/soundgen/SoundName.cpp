/*
 * Ties each sound to its file name and lists the sounds for callers that loop over them.
 */
#include "SoundName.h"

namespace dominoes::soundgen {

std::string_view SoundName::File(Sound sound) {
    switch (sound) {
        case Sound::kPlayerLaid:
            return "laid.wav";
        case Sound::kComputerLaid:
            return "laid-computer.wav";
        case Sound::kDraw:
            return "draw.wav";
        case Sound::kShuffle:
            return "shuffle.wav";
        case Sound::kPass:
            return "pass.wav";
        case Sound::kMatchWon:
            return "match-won.wav";
        case Sound::kMatchLost:
            return "match-lost.wav";
        case Sound::kGameWon:
            return "game-won.wav";
        case Sound::kGameLost:
            return "game-lost.wav";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

// A new enumerator must be added here, in File and to kCount; raising kCount alone would fill the
// spare element with value 0, kPlayerLaid.
std::array<Sound, SoundName::kCount> SoundName::All() {
    return {Sound::kPlayerLaid, Sound::kComputerLaid, Sound::kDraw,
            Sound::kShuffle,    Sound::kPass,         Sound::kMatchWon,
            Sound::kMatchLost,  Sound::kGameWon,      Sound::kGameLost};
}

}  // namespace dominoes::soundgen
