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

// Shows the wait pointer while alive.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace platform
