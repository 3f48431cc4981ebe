// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's Tables method: the steps it shows are --method tables's lines, the
// intercept and Copy LOP come from the tables' assumed position, the difference from the
// computed method is told at that position, noon and Polaris sights are refused calmly,
// and the printed form carries the steps.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include "sight_method_fixture.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"

using methodtest::MethodBench;

namespace {

const struct {
    const char* name;
    const orlinde::CheckExercise& exercise;
} sights[] = {
    {"the Sun", methodtest::sun},
    {"Sirius", methodtest::sirius},
    {"the Moon's upper limb, cold and high pressure", methodtest::moon},
    {"Venus, south and east", methodtest::venus},
};

TEST(SightMethod, TheStepsShownAreTheCommandLinesLines)
{
    MethodBench b;
    for (const auto& row : sights) {
        SCOPED_TRACE(row.name);
        b.enter(row.exercise, "Tables");
        const QStringList expected = methodtest::reduceLines(methodtest::reduceArgs(row.exercise, true));
        EXPECT_EQ(b.m().sightSteps->caption().toStdString(), expected.join(QLatin1Char('\n')).toStdString());
        // The read-out's intercept is the tables', from their assumed position.
        EXPECT_EQ(b.s().sightIntercept->caption(), methodtest::lineValue(expected, QStringLiteral("Intercept")));
    }
    // Computed: no steps, and the intercept is the computed method's from the DR.
    b.enter(methodtest::sun, "Computed");
    EXPECT_EQ(b.m().sightSteps->caption(), QString());
    EXPECT_EQ(b.s().sightIntercept->caption(),
              methodtest::lineValue(methodtest::reduceLines(methodtest::reduceArgs(methodtest::sun, false)),
                                    QStringLiteral("Intercept")));
}

// At the tables' assumed position the command line's computed --reduce gives the other Hc
// and intercept; the read-out names both Hc's, their difference and the line's shift.
TEST(SightMethod, TheDifferenceIsToldAtTheTablesAssumedPosition)
{
    MethodBench b;
    for (const auto& row : sights) {
        SCOPED_TRACE(row.name);
        b.enter(row.exercise, "Tables");
        const QStringList tables = methodtest::reduceLines(methodtest::reduceArgs(row.exercise, true));
        // "N 38 00.0" as --lat takes it: "38 00.0N".
        const auto asOption = [](const QString& named) { return named.mid(2) + named.left(1); };
        orlinde::CheckExercise atAp = row.exercise;
        atAp.lat = asOption(methodtest::lineValue(tables, QStringLiteral("aLat")));
        atAp.lon = asOption(methodtest::lineValue(tables, QStringLiteral("aLon")));
        const QStringList computed = methodtest::reduceLines(methodtest::reduceArgs(atAp, false));
        const QString tablesHc = methodtest::lineValue(tables, QStringLiteral("Hc"));
        const QString computedHc = methodtest::lineValue(computed, QStringLiteral("Hc"));
        const auto tenths = [](const QString& dm) {
            const QStringList parts = dm.split(QLatin1Char(' '));
            return qRound(parts[0].toDouble() * 600 + parts[1].toDouble() * 10);
        };
        const auto interceptTenths = [](const QString& i) {
            return qRound(i.split(QLatin1Char(' '))[0].toDouble() * 10) * (i.endsWith(QLatin1Char('A')) ? -1 : 1);
        };
        const int hc = tenths(tablesHc) - tenths(computedHc);
        const int line = interceptTenths(methodtest::lineValue(tables, QStringLiteral("Intercept")))
                         - interceptTenths(methodtest::lineValue(computed, QStringLiteral("Intercept")));
        const QString said = b.m().sightMethodDiff->caption();
        EXPECT_TRUE(said.startsWith(QStringLiteral("Hc by the tables %1, computed %2 at the assumed position")
                                        .arg(tablesHc, computedHc)))
            << said.toStdString();
        if (hc == 0 && line == 0) {
            EXPECT_TRUE(said.endsWith(QLatin1String("the two methods agree"))) << said.toStdString();
            continue;
        }
        EXPECT_TRUE(said.contains(QStringLiteral(": %1%2.%3\u2032;")
                                      .arg(hc < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                      .arg(std::abs(hc) / 10)
                                      .arg(std::abs(hc) % 10)))
            << said.toStdString();
        if (line != 0) {
            EXPECT_TRUE(said.contains(QStringLiteral("%1.%2 nm %3")
                                          .arg(std::abs(line) / 10)
                                          .arg(std::abs(line) % 10)
                                          .arg(line > 0 ? QLatin1String("nearer the body")
                                                        : QLatin1String("farther from the body"))))
                << said.toStdString();
        }
    }
}

TEST(SightMethod, CopyLopCopiesTheLineFromTheTablesAssumedPosition)
{
    MethodBench b;
    b.enter(methodtest::sun, "Tables");
    b.s().sightCopyLop->press();
    // aLat N 38 00.0, aLon W 16 41.9, Zn 144.1, the intercept 6.0 T.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "a 6.0 T, z 144.1, L 38 0.0 N, Lo 16 41.9 W");
    b.m().sightMethod->setText(QStringLiteral("Computed"));
    b.s().sightCopyLop->press();
    // From the DR: the computed line passes through the diagram's Lat and Lon.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QLatin1String("L 38 10.0 N, Lo 16 20.0 W")))
        << QGuiApplication::clipboard()->text().toStdString();
}

TEST(SightMethod, NoonAndPolarisAreRefusedCalmlyAndWorkedAsComputed)
{
    for (const char* kind : {"Noon", "Polaris"}) {
        SCOPED_TRACE(kind);
        MethodBench b;
        b.enter(methodtest::sun, "Tables");
        b.s().sightKind->setText(QString::fromLatin1(kind));
        EXPECT_EQ(b.m().sightSteps->caption().toStdString(),
                  "A noon or Polaris sight is worked by the computed method only: choose the Intercept kind to work "
                  "it by the tables");
        EXPECT_EQ(b.m().sightMethodDiff->caption(), QString());
        // Nothing refused in red, and the latitude is still found.
        EXPECT_EQ(b.beeps, 0);
        EXPECT_FALSE(b.s().sightLatitude->caption().isEmpty());
    }
}

} // namespace
