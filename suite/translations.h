// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs' texts in the user's language: the suite's own translation
// (celestial-navigation-suite_<language>.qm, made by lrelease from translations/) and
// Qt's own (qtbase_<language>.qm), installed on the application at start-up. In the C
// locale nothing is looked for, and Qt's own are not loaded for English, whose texts are
// Qt's source texts; with no file for the locale no translator is installed, so the
// texts stay as designed.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace suite {

// The base name of the suite's translation files.
inline constexpr const char* translationName = "celestial-navigation-suite";

// Where the suite's translations are looked for, in order: beside the executable (a build
// tree) and the installed share/celestial-navigation-suite/translations.
QStringList translationFolders(const QString& programFolder);

// Installs on `app` the suite's translation for `locale` from the first of `folders` that
// has one, and Qt's own from Qt's translations folder; the number installed. The
// translators are children of `app`.
int installTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders);

} // namespace suite
