#pragma once

#include "SoundName.h"
#include "Track.h"

namespace dominoes::soundgen {

// The recipe of each of the table's sounds: short and soft. Tiles click like ivory on a
// wooden table, a draw slides, a shuffle is a rustle with a train of clicks, a pass is two
// knocks, and the ends of a match and of a game are a few soft mallet notes, rising when the
// player won and falling when the player lost. The same recipe always gives the same samples.
class SoundArt {
  public:
    // The sound's samples, brought to its level and faded out at the end.
    static Track Draw(Sound sound);
    // How long the sound lasts, in seconds.
    static double Seconds(Sound sound);
    // Its peak level (1 is full scale): the longer sounds sit lower, so that none stands out.
    static double Level(Sound sound);
};

}  // namespace dominoes::soundgen
