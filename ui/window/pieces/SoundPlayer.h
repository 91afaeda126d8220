#pragma once

#include "SoundName.h"

namespace dominoes {

// The table's sounds, as the sound generator names and makes them.
using Sound = soundgen::Sound;

// Plays the table's sounds: one request, one sound, at a volume in percent of the sound file's
// own level (VolumeLevels). It never blocks and never fails aloud: without a sound or a device
// to play it on, nothing is heard. Tests put a player of their own in its place.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    virtual void Play(Sound sound, int volumePercent) = 0;
    // Gets ready to play, ahead of the first sound (the files read); nothing to do by default.
    virtual void Prepare() {}
};

}  // namespace dominoes
