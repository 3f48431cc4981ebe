// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a program finds the files it reads at run time.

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

} // namespace platform
