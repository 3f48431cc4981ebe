// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line refuses, and the star catalogue the almanac reads.
#include "almanac/sightlines.h"

#include "sphere/bodynames.h"

#include <gtest/gtest.h>
#include "almanac/test_catalogue.h"

#include <cmath>
#include <functional>

namespace {

using namespace almanac;

using almanactest::catalogue;

// Complete on its own, so a caller that changes one field knows any refusal comes from that
// change. Limb, height and the triangle's fields stay unset for the rows to fill in.
SightOptionTexts sunSight()
{
    SightOptionTexts t;
    t.lat = "38N";
    t.lon = "24.3926E";
    t.body = "Sun";
    t.date = "2026-12-20";
    t.ut = "12:00:00";
    t.hs = "24 05.0";
    return t;
}

// Each row changes the worked Sun sight into one the reduction refuses.
TEST(AlmanacRefusals, ReductionRefusesWithAMessage)
{
    struct Row {
        const char* what;
        // Edits the texts in place; a row may need more than one edit to reach the refusal it
        // names.
        std::function<void(SightOptionTexts&)> change;
    };
    // A row must break one rule only. The triangle rows drop the body first, or they would be
    // refused for giving both body and triangle. "Ha below 0" needs its height of eye: Hs 0 02.0
    // is positive by itself, and the dip for 4 m, about −3.5′, takes it to about −1.5′.
    const Row rows[] = {
        {"unknown body", [](SightOptionTexts& t) { t.body = "Barnard"; }},
        {"Aries has no altitude", [](SightOptionTexts& t) { t.body = "Aries"; }},
        {"date that does not exist", [](SightOptionTexts& t) { t.date = "2026-02-30"; }},
        {"date before 1900", [](SightOptionTexts& t) { t.date = "1899-12-31"; }},
        {"date after 2100", [](SightOptionTexts& t) { t.date = "2101-01-01"; }},
        {"UT of 24 h", [](SightOptionTexts& t) { t.ut = "24:00:00"; }},
        {"latitude beyond 90", [](SightOptionTexts& t) { t.lat = "90 00.5N"; }},
        {"Ha below 0", [](SightOptionTexts& t) { t.hs = "0 02.0"; t.height = "4m"; }},
        {"text that is no angle", [](SightOptionTexts& t) { t.hs = "twenty"; }},
        {"no latitude", [](SightOptionTexts& t) { t.lat.reset(); }},
        {"no longitude for a body", [](SightOptionTexts& t) { t.lon.reset(); }},
        {"body and triangle both", [](SightOptionTexts& t) { t.dec = "10N"; }},
        {"declination beyond 90", [](SightOptionTexts& t) { t.body.reset(); t.dec = "90 30.0N"; t.lha = "10"; }},
        {"LHA and GHA both", [](SightOptionTexts& t) { t.body.reset(); t.dec = "10N"; t.lha = "10"; t.gha = "20"; }},
        {"bad limb", [](SightOptionTexts& t) { t.limb = "side"; }},
    };
    for (const Row& r : rows) {
        // A fresh copy for each row, so one row's edits never reach the next.
        SightOptionTexts t = sunSight();
        r.change(t);
        const auto request = parseSightRequest(t, catalogue());
        // A sight can be refused at either stage, in parsing the texts or in working the
        // reduction. The row doesn't say which; the message is kept from whichever stage refused.
        std::string error = request.error;
        if (request) {
            const auto lines = reduceLines(*request, catalogue());
            EXPECT_FALSE(lines) << r.what;
            error = lines.error;
        }
        EXPECT_FALSE(error.empty()) << r.what;
    }
    // The unchanged sight goes through.
    const auto request = parseSightRequest(sunSight(), catalogue());
    // Shows that the rows above fail by their change and not by the base sight. It must stop here
    // on failure, since the next line dereferences the request.
    ASSERT_TRUE(request) << request.error;
    EXPECT_TRUE(reduceLines(*request, catalogue()));
}

TEST(AlmanacRefusals, AlmanacRefusesWithAMessage)
{
    // The almanac request takes no position or altitude, so only body, date and UT are set.
    SightOptionTexts t;
    t.body = "Vulcan";
    t.date = "2026-12-20";
    t.ut = "12:00:00";
    EXPECT_EQ(parseAlmanacRequest(t, catalogue()).error, "unknown body \"Vulcan\"");
    // A known body again, so that the next two refusals can only come from the UT: first out of
    // range, then absent.
    t.body = "Sirius";
    t.ut = "24:00";
    EXPECT_FALSE(parseAlmanacRequest(t, catalogue()));
    t.ut.reset();
    EXPECT_FALSE(parseAlmanacRequest(t, catalogue()));
    // The library itself refuses a date or time it is handed outside its range.
    const Body sun{BodyKind::Sun, -1};
    // 2026 is not a leap year, so 29 February doesn't exist.
    EXPECT_FALSE(almanacEntry(sun, Instant{{2026, 2, 29}, 0.0}, catalogue()));
    // Seconds of the day run from 0 to below 86400; 86400.0 is already the next day's 0 h.
    EXPECT_FALSE(almanacEntry(sun, Instant{{2026, 1, 1}, 86400.0}, catalogue()));
    // Star indexes count from 0, so the size itself is the first index out of range.
    const int pastTheLastStar = static_cast<int>(catalogue().stars.size());
    EXPECT_FALSE(almanacEntry(Body{BodyKind::Star, pastTheLastStar}, Instant{{2026, 1, 1}, 0.0}, catalogue()));
}

// The almanac's ends of range: 1900-01-01 0 h and 2100-12-31 23:59:59 compute.
TEST(AlmanacRefusals, RangeEndsCompute)
{
    for (const Instant& at : {Instant{{1900, 1, 1}, 0.0}, Instant{{2100, 12, 31}, 86399.0}}) {
        for (BodyKind kind : {BodyKind::Sun, BodyKind::Moon, BodyKind::Venus, BodyKind::Mars, BodyKind::Jupiter,
                              BodyKind::Saturn, BodyKind::Aries}) {
            const auto e = almanacEntry(Body{kind, -1}, at, catalogue());
            ASSERT_TRUE(e) << e.error;
            EXPECT_GE(e->ghaDegrees, 0.0);
            EXPECT_LT(e->ghaDegrees, 360.0);
            // The bound leaves room for the Moon, which strays furthest of these: the ecliptic's
            // tilt of about 23.4° plus its orbit's 5.1° gives about 28.5°.
            EXPECT_LE(std::fabs(e->decDegrees), 30.0); // the Sun, Moon and planets stay near the ecliptic
        }
    }
}

TEST(AlmanacCatalogue, TheBodyBoxsStarsInItsOrder)
{
    const QStringList& names = sphere::bodyNames();
    std::vector<std::string> stars;
    // The box lists other bodies too; only its stars are compared, with their order kept.
    for (const QString& n : names) {
        if (sphere::isStar(n))
            stars.push_back(n.toStdString());
    }
    // The box's stars first, in its order, then Polaris, which the box does not list.
    ASSERT_EQ(catalogue().stars.size(), stars.size() + 1);
    // The size check above has to be fatal, as this loop indexes the catalogue by the box's count.
    for (std::size_t i = 0; i < stars.size(); ++i)
        EXPECT_EQ(catalogue().stars[i].name, stars[i]);
    EXPECT_EQ(catalogue().stars.back().name, "Polaris");
    // The parser accepts a star without a magnitude, so the catalogue in use is checked for it
    // here.
    for (const CatalogueStar& s : catalogue().stars)
        EXPECT_TRUE(s.visualMagnitude) << s.name;
    // Every Body box name is found, in any letter case.
    for (const QString& n : names)
        EXPECT_TRUE(findBody(n.toUpper().toStdString(), catalogue(), AriesUse::Refused)) << n.toStdString();
}

TEST(AlmanacCatalogue, MalformedTextIsRefusedNamingTheLine)
{
    struct Row {
        const char* text;
        const char* error; // empty: accepted
    };
    const Row rows[] = {
        {"# comment\nSirius\t6.75\t-16.7\t-546\t-1223\t379\t-5.5\n", ""},
        {"Sirius\t6.75\t-16.7\t-546\t-1223\t379\t-5.5\r\n", ""},
        {"Sirius\t6.75\t-16.7\t-546\t-1223\t379\t-5.5\t-1.44\n", ""},
        {"Sirius\t6.75\t-16.7\t-546\t-1223\t379\t-5.5\tbright\n", "the star catalogue's line 1 is not a star's name and six numbers"},
        {"Sirius\t6.75\t-16.7\t-546\t-1223\t379\t-5.5\t-1.44\t0\n", "the star catalogue's line 1 is not a star's name and six numbers"},
        {"# comment\nSirius\t6.75\t-16.7\t-546\t-1223\t379\n", "the star catalogue's line 2 is not a star's name and six numbers"},
        {"Sirius\t25\t-16.7\t0\t0\t0\t0\n", "the star catalogue's line 1 is not a star's name and six numbers"},
        {"Sirius\t6.75\t-96.7\t0\t0\t0\t0\n", "the star catalogue's line 1 is not a star's name and six numbers"},
        {"Sirius\tsix\t-16.7\t0\t0\t0\t0\n", "the star catalogue's line 1 is not a star's name and six numbers"},
        {"Vega\t18.6\t38.8\t0\t0\t0\t0\nvega\t18.6\t38.8\t0\t0\t0\t0\n", "the star catalogue lists vega twice"},
        {"# nothing\n", "the star catalogue holds no star"},
    };
    for (const Row& r : rows) {
        const auto got = parseStarCatalogue(r.text);
        // For an accepted text this checks that the error is empty.
        EXPECT_EQ(got.error, r.error) << r.text;
    }
    // A file that can't be opened is a failure, not an empty catalogue.
    EXPECT_FALSE(loadStarCatalogue("/nonexistent/stars.txt"));
}

} // namespace
