// SPDX-License-Identifier: GPL-3.0-or-later
// The worked sight's texts without a window: the student's Zn check in (−180, 180], what
// Show on Diagram writes for an east meridian angle, and the line that says when the
// rounded steps do not add to the printed Ho.
#include <gtest/gtest.h>
#include "orlinde/sightsheet.h"

namespace {

TEST(SightSheet, TheZnCheckLiesInMinus180To180)
{
    const struct {
        double box, zn;
        const char* reads;
    } rows[] = {
        {30.0, 210.0, "+180.0"},    // exactly half a turn: the upper end of the range
        {210.0, 30.0, "+180.0"},    // -180 is outside it, so the same
        {0.0, 359.9, "+0.1"},       // across north
        {359.9, 0.0, "-0.1"},
        {-2.1, 205.2, "+152.7"},    // a negative box: -207.3 taken round the circle
        {205.0, 205.2, "-0.2"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(orlinde::znDifference(r.box, r.zn).toStdString(), r.reads) << r.box << " - " << r.zn;
}

TEST(SightSheet, ShowOnDiagramWritesTheMeridianAngleWithItsSide)
{
    // t = LHA west up to 180°, else 360° − LHA east; the LHA box takes the LHA itself.
    const struct {
        double lha;
        const char* t;
        const char* lhaText;
    } rows[] = {
        {25.0, "25.00W", "25.00"},
        {180.0, "180.00W", "180.00"},
        {335.0, "25.00E", "335.00"},
        {200.5, "159.50E", "200.50"},
        {359.999, "0.00W", "0.00"},   // rounds to 360°, which is 0°
    };
    almanac::AlmanacEntry entry;
    entry.decDegrees = -23.43;
    for (const auto& r : rows) {
        almanac::Reduction reduction;
        reduction.lhaDegrees = r.lha;
        EXPECT_EQ(orlinde::diagramTexts(entry, reduction, false).t.toStdString(), r.t) << r.lha;
        EXPECT_EQ(orlinde::diagramTexts(entry, reduction, true).t.toStdString(), r.lhaText) << r.lha;
    }
}

TEST(SightSheet, TheHoBoxGetsHcCloseEnoughToReadNoDifference)
{
    // Two decimals of a degree are up to 0.3' off; what is written must read 0.0'.
    almanac::AlmanacEntry entry;
    for (const double hc : {24.0 + 14.1 / 60.0, 24.2352, -2.0883, 0.0049, 89.9951}) {
        almanac::Reduction reduction;
        reduction.hcDegrees = hc;
        const QString ho = orlinde::diagramTexts(entry, reduction, false).ho;
        EXPECT_EQ(orlinde::hoDifference(ho.toDouble(), hc).toStdString(), "+0.0") << hc << " written " << ho.toStdString();
    }
}

// Each step printed to 0.1', Ho from the unrounded steps (Hs 24 05.0 throughout).
TEST(SightSheet, ALineUnderHoWhenTheRoundedStepsDoNotAddToIt)
{
    const struct {
        const char* what;
        double ic, dip, refraction, sd, parallax;   // minutes, unrounded
        almanac::BodyKind kind;
        const char* note;
    } rows[] = {
        // -1.2 - 3.0 - 2.2 + 16.3 + 0.1 = +10.0 printed, +9.92 unrounded: Ho 24 14.9.
        {"the worked Sun sight", -1.2, -3.04, -2.24, 16.26, 0.14, almanac::BodyKind::Sun,
         "The printed steps add to 24 15.0: Ho is worked from the unrounded steps"},
        // -3.0 - 2.2 = -5.2 printed, -5.28 unrounded: Ho 24 05.0 - 5.28 = 23 59.7.
        {"a star, more than Ho", 0.0, -3.04, -2.24, 0.0, 0.0, almanac::BodyKind::Star,
         "The printed steps add to 23 59.8: Ho is worked from the unrounded steps"},
        // -1.2 - 3.0 - 2.2 + 16.3 + 0.1 = +10.0 printed, +10.03 unrounded: Ho 24 15.0.
        {"steps that add up", -1.2, -2.96, -2.24, 16.33, 0.1, almanac::BodyKind::Moon, ""},
        // -3.1 - 2.3 + 42.2 = +36.8 printed, +36.92 unrounded: Ho 24 41.9.
        {"the Moon, less than Ho", 0.0, -3.06, -2.26, 0.0, 42.24, almanac::BodyKind::Moon,
         "The printed steps add to 24 41.8: Ho is worked from the unrounded steps"},
    };
    for (const auto& r : rows) {
        almanac::AltitudeCorrections c;
        c.hsDegrees = 24.0 + 5.0 / 60.0;
        c.indexCorrectionMinutes = r.ic;
        c.dipMinutes = r.dip;
        c.haDegrees = c.hsDegrees + (r.ic + r.dip) / 60.0;
        c.refractionMinutes = r.refraction;
        c.sdMinutes = r.sd;
        c.parallaxMinutes = r.parallax;
        c.hoDegrees = c.haDegrees + (r.refraction + r.sd + r.parallax) / 60.0;
        EXPECT_EQ(orlinde::stepsNote(c, r.kind).toStdString(), r.note) << r.what;
    }
}

} // namespace
