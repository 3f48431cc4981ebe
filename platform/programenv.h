#pragma once
// What a program learns from its surroundings.

#include <QString>

namespace platform {

// The executable's own folder, without a trailing separator.
QString programFolder();
// Where a program's data file (a question file, a sound) lies: beside the executable when
// it is there (a build tree, or a copy put there by hand), else in the installed data
// folder (see installedDataFolder) when it is there, else beside the executable, so that
// a message about a missing file names the place where the program looked first.
// `program` names the program's data folder ("tallowin"), `name` the file ("q.txt").
QString dataFilePath(const QString& program, const QString& name);
// The same lookup for an executable in `folder`.
QString dataFilePathFrom(const QString& folder, const QString& program, const QString& name);
// The program's data folder of an installed suite whose executables lie in `folder`:
// <prefix>/share/celestial-navigation-suite/<program> for <prefix>/bin, cleaned of "..".
QString installedDataFolder(const QString& folder, const QString& program);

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
