// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry of the sound module (libsuite_sound), which alone links Qt Multimedia:
// the programs load it when they play their first sound (platform/waveplayer.h), so a
// start loads no multimedia stack. C linkage, looked up by name.
//
// Plays the wave file at `absolutePath` to its end and returns, waiting at most `waitMs`
// milliseconds; user input waits meanwhile. False when there is no audio output, the
// sound could not be started, or it did not play to its end in time.

#include <QString>

#define SUITE_SOUND_ENTRY "suite_play_wave_file"

extern "C" {
using SuitePlayWaveFile = bool (*)(const QString& absolutePath, long long waitMs);
}
