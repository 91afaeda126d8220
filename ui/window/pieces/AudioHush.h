#pragma once

namespace dominoes {

// While one lives, the messages Qt Multimedia writes on this thread are not shown: it says
// aloud that no sound server answers or that there is no audio device, and a table without
// sound is no fault of the player's. Messages of other threads pass as before, and so do
// critical and fatal ones. Scopes may nest.
class AudioHush {
  public:
    AudioHush();
    ~AudioHush();
    AudioHush(const AudioHush&) = delete;
    AudioHush& operator=(const AudioHush&) = delete;
};

}  // namespace dominoes
