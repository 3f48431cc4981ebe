// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a wave file and returns when it has ended. Meanwhile the window takes no input
// (user input waits). Every failure is silent and quick: no file, not a regular file (a
// FIFO is never opened), a file over kMaxWaveBytes, not a playable wave file, no audio
// device or sound server. The wait is bounded by the length of the sound the file holds
// (never the header's promise) plus a margin, and by kMaxWaitMs in any case, so a stuck
// device or a lying header never hangs the program. The player itself (Qt Multimedia)
// is in the sound module (platform/sound/soundmodule.h), loaded at the first sound; a
// module that cannot be loaded makes every sound silent.

#include <QString>

namespace platform {

// The program's sounds are a second or two; a larger file is no sound of theirs.
constexpr long long kMaxWaveBytes = 16LL * 1024 * 1024;
constexpr long long kMaxWaitMs = 10000;

class WavePlayer {
public:
    // True when the sound was started and played to its end.
    bool play(const QString& file);
};

// Whether the sound module is there to play sounds (it is loaded now if it was not).
bool soundModuleAvailable();

// Length in milliseconds of a PCM wave file's sound, from its RIFF header and the data
// actually present; −1 when the file is not a wave file that can be played.
long long waveDurationMs(const QString& file);
// The longest play() waits for `file`: its sound's length plus the margin, at most
// kMaxWaitMs; −1 when it would not be played.
long long waveWaitMs(const QString& file);

} // namespace platform
