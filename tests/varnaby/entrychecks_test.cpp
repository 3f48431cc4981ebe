// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the mid and entry boxes on leaving them.
#include <gtest/gtest.h>
#include "qstringprint.h"
#include "varnaby/entrychecks.h"

using namespace varnaby;

namespace {

// One box left with `in` typed: a minutes box, or a degrees box up to `limit`.
struct Case {
    const char* name;
    bool minutes;
    // Used by the degrees checks alone; the minutes rows leave it 0 because the loops never pass
    // it on.
    int limit;
    const char* in;
    const char* out;
    // Expected apart from the text, since a box can be rewritten silently: "0" becomes "00" and an
    // empty box "0" without a beep.
    bool beep;
};

} // namespace

TEST(MidBoxes, DegreesAndMinutesChecks)
{
    // Mid minutes are expected in whole tens. 45 drops to 40, and a single 5 is read as 50, but a
    // single 6 or 7 would mean 60 or 70 and falls to "0". The exact text matters: typed "60" ends
    // as "00", typed "6" as "0".
    const Case cases[] = {
        {"degrees in range", false, 90, "38", "38", false},
        {"degrees below 0", false, 90, "-5", "0", true},
        {"latitude above 90", false, 90, "95", "90", true},
        {"longitude above 180", false, 180, "200", "180", true},
        {"45 minutes become 40", true, 0, "45", "40", true},
        {"5 minutes become 50", true, 0, "5", "50", true},
        {"0 becomes 00", true, 0, "0", "00", false},
        {"empty becomes 0", true, 0, "", "0", false},
        {"30 stays", true, 0, "30", "30", false},
        {"60 minutes", true, 0, "60", "00", true},
        {"negative minutes", true, 0, "-3", "00", true},
        {"a single 7 is not 70", true, 0, "7", "0", true},
        {"a single 6 is not 60", true, 0, "6", "0", true},
    };
    for (const Case& c : cases) {
        const CheckedText r = c.minutes ? checkMidMinutes(QString::fromLatin1(c.in))
                                        : checkDegrees(QString::fromLatin1(c.in), c.limit);
        EXPECT_EQ(r.text, c.out) << c.name;
        EXPECT_EQ(r.beep, c.beep) << c.name;
    }
}

TEST(EntryBoxes, NotANumberIsZeroWithoutABeep)
{
    // Unlike the mid minutes, entry minutes keep their decimals: 59.9 stays and 60 goes to 0, not
    // to the nearest value allowed. Degrees do stop at their limit, 91 giving 90. A valid number
    // keeps even the blanks typed round it.
    const Case cases[] = {
        {"designed placeholder", false, 90, "Deg", "0", false},
        {"minutes placeholder", true, 0, "Min", "0", false},
        {"latitude 91", false, 90, "91", "90", true},
        {"longitude 181", false, 180, "181", "180", true},
        {"minutes 59.9", true, 0, "59.9", "59.9", false},
        {"minutes 60", true, 0, "60", "0", true},
        {"minutes below 0", true, 0, "-1", "0", true},
        {"kept as typed", false, 180, " 122 ", " 122 ", false},
    };
    for (const Case& c : cases) {
        const CheckedText r = c.minutes ? checkEntryMinutes(QString::fromLatin1(c.in))
                                        : checkEntryDegrees(QString::fromLatin1(c.in), c.limit);
        EXPECT_EQ(r.text, c.out) << c.name;
        EXPECT_EQ(r.beep, c.beep) << c.name;
    }
}
