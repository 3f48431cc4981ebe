// SPDX-License-Identifier: GPL-3.0-or-later
// The translation a program loads at start-up: the suite's for the locale from the first
// folder that has it; nothing in the C and English locales, or without a file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <gtest/gtest.h>

#include "suite/commandline.h"
#include "suite/helptranslation.h"
#include "suite/tooltips.h"
#include "suite/translations.h"
#include "platform/files/datafiles.h"
#include "support/pseudotranslation.h"

namespace {

// The translators installTranslations gave the application go again with the case.
struct InstalledTranslators {
    ~InstalledTranslators()
    {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete t;
    }
};

QString printTip()
{
    return suite::tipWithShortcut(QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST(Translations, TheLocalesTranslationIsLoadedFromTheFirstFolderThatHasIt)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString english = printTip();
    const struct {
        const char* locale;
        bool suiteLoaded;
    } cases[] = {
        {"eo", true},      // the pseudo-translation's language
        {"eo_001", true},  // a country falls back to its language's file
        {"C", false},
        {"en_US", false},  // no English file: the texts stay as written
        {"en_GB", false},
    };
    for (const auto& c : cases) {
        InstalledTranslators installed;
        const int count = suite::installTranslations(*QCoreApplication::instance(), QLocale(QString::fromLatin1(c.locale)),
                                                     {empty.path(), testsupport::pseudoTranslationFolder()});
        EXPECT_EQ(count, c.suiteLoaded ? 1 : 0) << c.locale;
        EXPECT_EQ(printTip() != english, c.suiteLoaded) << c.locale << ": " << printTip().toStdString();
        if (c.suiteLoaded) {
            EXPECT_TRUE(testsupport::isTranslatedText(printTip())) << printTip().toStdString();
        }
    }
    EXPECT_EQ(printTip(), english);
}

TEST(Translations, ALanguageWithoutAFileInstallsNoTranslatorOfTheSuites)
{
    InstalledTranslators installed;
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    suite::installTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("eo")), {empty.path()});
    EXPECT_EQ(printTip(), QStringLiteral("Print (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText)));
}

TEST(Translations, TheProgramsLookBesideThemselvesThenInTheInstalledShareFolder)
{
    const QStringList folders = suite::translationFolders(QStringLiteral("/opt/suite/bin"));
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QStringLiteral("/opt/suite/bin"));
    EXPECT_EQ(QDir::fromNativeSeparators(folders[1]), QStringLiteral("/opt/suite/share/celestial-navigation-suite/translations"));
}

// The options are made before the translation exists, as the programs make theirs; their
// help is translated as it is printed, and a description without a translation is left
// as Qt laid it out.
TEST(Translations, TheHelpGivesEachOptionsDescriptionInTheLanguage)
{
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    QString english;
    QString translated;
    {
        suite::CommandLine cli({"demo", "Show the version and quit."});
        cli.parser().addOption({QStringLiteral("unmarked"), QStringLiteral("A description nobody marked for translation, "
                                "long enough to take two lines of the help in any language at all."), QStringLiteral("N")});
        QTextStream out(&english);
        QTextStream err(stderr);
        cli.parse({QStringLiteral("demo"), QStringLiteral("--help")}, out, err);
        testsupport::PseudoTranslation pseudo;
        ASSERT_TRUE(pseudo.loaded());
        QTextStream outTranslated(&translated);
        cli.parse({QStringLiteral("demo"), QStringLiteral("--help")}, outTranslated, err);
    }
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);

    EXPECT_TRUE(english.contains(QStringLiteral("  -h, --help ")) && english.contains(QStringLiteral("Show this help and quit.")))
        << english.toStdString();
    const QChar open(0x27e6), close(0x27e7);
    for (const char* text : {"Show this help and quit.", "Show the version and quit."})
        EXPECT_TRUE(translated.contains(open + QString::fromLatin1(text) + close)) << text << "\n" << translated.toStdString();
    // The screenshot's description is long: laid out again over two lines, it reads whole.
    EXPECT_TRUE(translated.simplified().contains(QString(open + QStringLiteral("Save the window as a picture (.png) once it is up, then quit.") + close)))
        << translated.toStdString();
    // The unmarked one, exactly as in English.
    const qsizetype from = english.indexOf(QStringLiteral("  --unmarked"));
    ASSERT_GE(from, 0);
    EXPECT_TRUE(translated.contains(english.mid(from, english.indexOf(QStringLiteral("all."), from) + 4 - from)))
        << translated.toStdString();
    for (const QString& line : translated.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 79) << line.toStdString();
}

} // namespace
