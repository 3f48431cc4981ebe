// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the quizzes' sounds go. The program plays them through the platform's wave
// player, which returns when the sound has ended; tests put a recorder in its place.

#include <QString>
#include "platform/waveplayer.h"

namespace tallowin {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the wave file to its end; failures are silent.
    virtual void play(const QString& file) = 0;
};

class WaveSoundOutput : public SoundOutput {
public:
    void play(const QString& file) override { player_.play(file); }

private:
    platform::WavePlayer player_;
};

} // namespace tallowin
