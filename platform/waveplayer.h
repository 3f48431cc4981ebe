#pragma once
// Plays a wave file and returns when it has ended. Meanwhile the window takes no input
// (user input waits). Every failure is silent and quick: no file, not a playable wave
// file, no audio device or sound server. The wait is bounded by the sound's length, read
// from the file's header, plus a margin, so a stuck device never hangs the program.

#include <QString>

namespace platform {

class WavePlayer {
public:
    // True when the sound was started and played to its end.
    bool play(const QString& file);
};

// Length in milliseconds of a PCM wave file's sound, from its RIFF header and the data
// actually present; −1 when the file is not a wave file that can be played.
long long waveDurationMs(const QString& file);

} // namespace platform
