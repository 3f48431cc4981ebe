// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a program learns from its surroundings.

#include <QString>

namespace platform {

// The arguments after the program name, joined by blanks.
QString commandLine();
void beep();

// The wait (hourglass) pointer over the whole program while set. setWaitPointer does not
// count: true twice and then false once restores the normal pointer.
void setWaitPointer(bool on);
bool waitPointerShown();

// Before the application is made: where no platform is named or the offscreen one is,
// the offscreen platform with one screen of a large desktop's size (4000 x 3000, 96 dpi)
// described in a file written in `folder`, in place of its 800 x 800, so that windows
// reach their largest zooms there (tests and benchmarks). False when the file could not
// be written.
bool useLargeOffscreenScreen(const QString& folder);

// Shows the wait pointer while alive.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace platform
