// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/translations.h"

#include <memory>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include "platform/files/datafiles.h"

namespace suite {

namespace {

// The translator goes to `app` only when a file for the locale was found: a translator
// without one would be asked for every text of every window for nothing.
bool installOne(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // Without the locale's file QTranslator::load would fall back to "<name>.qm"; there is
    // no such file (the template is never compiled), so a missing language loads nothing.
    if (!translator->load(locale, name, QStringLiteral("_"), folder, QStringLiteral(".qm")))
        return false;
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

QStringList translationFolders(const QString& programFolder)
{
    return {programFolder, platform::installedDataFolder(programFolder, QStringLiteral("translations"))};
}

int installTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders)
{
    if (locale.language() == QLocale::C)
        return 0;
    int installed = 0;
    for (const QString& folder : folders) {
        if (installOne(app, locale, QString::fromLatin1(translationName), folder)) {
            ++installed;
            break;
        }
    }
    if (locale.language() != QLocale::English
        && installOne(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        ++installed;
    return installed;
}

} // namespace suite
