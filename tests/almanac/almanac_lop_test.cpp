// SPDX-License-Identifier: GPL-3.0-or-later
// Copy LOP's text as varnaby's item reader takes it: the same line as one typed in
// varnaby's own entry fields.
#include "almanac/almanactext.h"

#include "plotline/plotitem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Formats an intercept line from numbers, builds the same line from typed fields, and sends both
// texts through parsePlotItem. The two results are then compared by what they mean, coordinates,
// course and direction, so the texts themselves may differ in spelling.
TEST(AlmanacLineOfPosition, VarnabyReadsTheSameLine)
{
    struct Row {
        double intercept, zn, lat, lonEast;
        const char *length, *direction, *azimuth;
        varnaby::EntryFields typed;
    };
    // The typed strings are the numbers rounded by hand: 24.3926° is 24° 23.556′, hence 23.6, and
    // 5.04 becomes 5.0. The sign moves into a letter: −3.46 is 3.5 A, −12.5 is 12 30.0 S.
    const Row rows[] = {
        {0.8, 205.2, 38.0, 24.3926, "0.8", "T", "205.2", {"38", "0.0", "N", "24", "23.6", "E"}},
        {-3.46, 5.04, -12.5, -150.25, "3.5", "A", "5.0", {"12", "30.0", "S", "150", "15.0", "W"}},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromStdString(almanac::formatLineOfPosition(r.intercept, r.zn, r.lat, r.lonEast));
        const QString typed = varnaby::lineItemText(varnaby::ItemKind::Intercept, QString::fromLatin1(r.length),
                                                    QString::fromLatin1(r.direction), QString::fromLatin1(r.azimuth), r.typed);
        SCOPED_TRACE(text.toStdString() + " | " + typed.toStdString());
        const varnaby::PlotItem got = varnaby::parsePlotItem(text);
        const varnaby::PlotItem want = varnaby::parsePlotItem(typed);
        EXPECT_EQ(got.kind, varnaby::ItemKind::Intercept);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_DOUBLE_EQ(varnaby::parseCoordinate(got.latField), varnaby::parseCoordinate(want.latField));
        EXPECT_DOUBLE_EQ(varnaby::parseCoordinate(got.lonField), varnaby::parseCoordinate(want.lonField));
        // Ties the result to the input number, since two equal readings could both be wrong.
        // Rounding to 0.1′ shifts a latitude by at most 0.05′, about 0.00083°, which fits within
        // 0.001.
        EXPECT_NEAR(std::fabs(varnaby::parseCoordinate(got.latField)), std::fabs(r.lat), 0.001);
        const varnaby::Course c = varnaby::courseOf(got.lengthField, got.dirField, got.azField);
        const varnaby::Course w = varnaby::courseOf(want.lengthField, want.dirField, want.azField);
        EXPECT_DOUBLE_EQ(c.length, w.length);
        EXPECT_DOUBLE_EQ(c.a, w.a);
        EXPECT_EQ(got.dirField.trimmed(), want.dirField.trimmed());
    }
}

} // namespace
