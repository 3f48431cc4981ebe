// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pseudo-translation orlinde's help and refusals are translated: every
// option's description, the program's, and the refusals of the window's options and of
// each windowless mode. The lines the modes print for scripts stay as they are, and so
// do the almanac's own refusals of a mode's values (it has no translations).
#include <gtest/gtest.h>
#include "commandline_fixture.h"
#include "support/pseudotranslation.h"

using namespace orlindetest;

namespace {

TEST(OrlindeTranslatedCommandLine, TheHelpIsTranslatedWhole)
{
    testsupport::PseudoTranslation pseudo;
    ASSERT_TRUE(pseudo.loaded());
    const Ran r = parse({QStringLiteral("--help")});
    ASSERT_TRUE(r.outcome.exitNow);
    EXPECT_EQ(testsupport::untranslatedHelpLines(r.out).join(QLatin1Char('\n')).toStdString(), "") << r.out.toStdString();
}

TEST(OrlindeTranslatedCommandLine, TheRefusalsAreTranslated)
{
    testsupport::PseudoTranslation pseudo;
    ASSERT_TRUE(pseudo.loaded());
    const QStringList refused[] = {
        {"--lat", "95N"},
        {"--lat", "N38"},
        {"--ut", "25:00:99"},
        {"--mode", "sideways"},
        {"--form"},
        {"--export", "a.pdf", "--screenshot", "b.png"},
        {"--almanac", "--reduce"},
        {"--almanac", "--hs", "20"},
        {"--tables", "sundials", "--export", "a.txt"},
        {"--tables", "increments"},
        {"--events", "--z", "30"},
        {"--stars", "--date", "2026-12-20", "--ut", "12:00", "--lat", "38N", "--lon", "122W", "--export", "a.doc"},
        {"--noon", "--polaris"},
        {"plain"},
    };
    for (const QStringList& args : refused) {
        const Ran r = parse(args);
        ASSERT_TRUE(r.outcome.exitNow) << args.join(' ').toStdString();
        const QStringList lines = r.err.trimmed().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << r.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QLatin1String("orlinde: ")) && testsupport::isTranslatedText(lines[0].mid(9)))
            << args.join(' ').toStdString() << ": " << lines[0].toStdString();
        EXPECT_TRUE(testsupport::isTranslatedText(lines[1])) << lines[1].toStdString();
    }
}

} // namespace
