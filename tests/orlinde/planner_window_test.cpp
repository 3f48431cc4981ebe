// SPDX-License-Identifier: GPL-3.0-or-later
// The planner: its start at the diagram's position and the evening's star time, which
// is held to the reference table of the day's events (tools/almanac_events.py, from
// PyEphem), the zone from the longitude, the lists as the command line prints them
// following every field, the refusals, and To Sight's request.
#include <cmath>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "commandline_fixture.h"
#include "planner_fixture.h"
#include "orlinde/sightlog.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"

namespace {

using plannertest::PlannerBench;

int minutesOf(const QString& hhmm) { return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt(); }

// Minutes from `a` to `b` round the clock, -720 to 720.
int minutesApart(const QString& a, const QString& b)
{
    int d = (minutesOf(b) - minutesOf(a)) % 1440;
    if (d > 720)
        d -= 1440;
    if (d < -720)
        d += 1440;
    return d;
}

// The lines of a command run in-process, which must succeed.
QStringList printed(const QStringList& args)
{
    const orlindetest::Ran r = orlindetest::parse(args);
    EXPECT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
    return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(Planner, StartsAtTheDiagramsPositionAndTheEveningStarTime)
{
    // The star time: half-way between the table's civil and nautical twilight ends.
    const struct {
        const char *lat, *lon, *date, *zone, *starTime;
        int tolerance;   // minutes: the table's rounding, and the day before's twilight
    } rows[] = {
        {"50N", "0E", "2027-03-20", "0", "19:04", 1},            // 18:45 and 19:23
        {"38N", "24.3926E", "2027-03-20", "-2", "17:15", 1},     // 17:00 and 17:31
        {"0N", "150W", "2027-03-20", "+10", "04:44", 1},         // 04:32 and 04:56
        {"35S", "150E", "2027-06-21", "-10", "07:40", 1},        // 07:24 and 07:56
        {"12.5N", "179.5E", "2031-05-15", "-12", "06:55", 1},    // 06:42 and 07:08
        {"12.5N", "179.5W", "2031-05-15", "+12", "06:51", 1},    // 06:38 and 07:04
        // The twilight straddles 0 h: the day's 23:35 pairs with the next day's end, the
        // day's 00:28 with the day before's civil end, about 23:37; their middle is the day's.
        {"60S", "70W", "2027-03-20", "+5", "00:02", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.date) + " " + row.lat + " " + row.lon);
        PlannerBench b(row.lat, row.lon, row.date);
        EXPECT_EQ(b.p().plannerLat->text(), QString::fromLatin1(row.lat));
        EXPECT_EQ(b.p().plannerLon->text(), QString::fromLatin1(row.lon));
        EXPECT_EQ(b.p().plannerZone->text(), QString::fromLatin1(row.zone));
        const QString time = b.p().plannerTime->text();
        EXPECT_LE(std::abs(minutesApart(QString::fromLatin1(row.starTime), time)), row.tolerance) << time.toStdString();
        EXPECT_EQ(b.p().plannerNote->caption(), QString());
        EXPECT_GT(b.p().plannerBodies->listCount(), 10);
    }
}

TEST(Planner, MorningAndEveningStarTimes)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    b.p().plannerMorning->press();
    EXPECT_LE(std::abs(minutesApart(QStringLiteral("05:12"), b.p().plannerTime->text())), 1)   // 04:53 and 05:31
        << b.p().plannerTime->text().toStdString();
    // The time follows the morning's from now on, to the next day's.
    b.p().plannerDate->setText(QStringLiteral("2027-03-27"));
    EXPECT_LE(std::abs(minutesApart(QStringLiteral("04:57"), b.p().plannerTime->text())), 1)   // 04:37 and 05:17
        << b.p().plannerTime->text().toStdString();
    b.p().plannerEvening->press();
    EXPECT_LE(std::abs(minutesApart(QStringLiteral("19:15"), b.p().plannerTime->text())), 1)   // 18:56 and 19:35
        << b.p().plannerTime->text().toStdString();
    // A time of the navigator's own stays through a change of the date.
    b.p().plannerTime->setText(QStringLiteral("20:30"));
    b.p().plannerDate->setText(QStringLiteral("2027-03-13"));
    EXPECT_EQ(b.p().plannerTime->text(), QStringLiteral("20:30"));
}

TEST(Planner, ADayWithoutTheTwilightGivesTheSunsLowestAndSaysWhy)
{
    const struct {
        const char *lat, *lon, *date;
        const char* says;
    } rows[] = {
        {"72N", "20E", "2027-06-21", "does not sink 6\u00b0"},     // the midnight sun
        {"60N", "5W", "2027-06-21", "does not sink 12\u00b0"},     // a light night
        {"60S", "70W", "2027-12-21", "does not sink 12\u00b0"},
        {"85N", "0E", "2027-12-21", "more than 6\u00b0 below"},    // the polar night
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.date) + " " + row.lat + " " + row.lon);
        PlannerBench b(row.lat, row.lon, row.date);
        const QStringList events = printed({"--events", "--date", row.date, "--lat", row.lat, "--lon", row.lon});
        ASSERT_EQ(events.size(), 15);
        const QString passage = events[6].section(QLatin1Char(' '), -1);   // "Sun meridian passage 10:42"
        const QString time = b.p().plannerTime->text();
        EXPECT_LE(std::abs(minutesApart(passage, time) - 720) % 1440, 1) << passage.toStdString() << " " << time.toStdString();
        EXPECT_TRUE(b.p().plannerNote->caption().contains(QString::fromUtf8(row.says)))
            << b.p().plannerNote->caption().toStdString();
        b.p().plannerMorning->press();
        EXPECT_LE(std::abs(minutesApart(passage, b.p().plannerTime->text()) - 720) % 1440, 1);
    }
}

TEST(Planner, TheZoneFollowsTheLongitudeUntilOneIsTyped)
{
    // ZD = -round(lon / 15°), west positive, halves away from zero.
    const struct {
        const char* lon;
        const char* zone;
    } rows[] = {
        {"0E", "0"},   {"7.4W", "0"},     {"7.5W", "+1"},   {"15W", "+1"},    {"15E", "-1"},  {"82.6W", "+6"},
        {"122W", "+8"}, {"172.5W", "+12"}, {"179.5E", "-12"}, {"180E", "-12"}, {"180W", "+12"}, {"7.5E", "-1"},
    };
    PlannerBench b("50N", "0E", "2027-03-20");
    for (const auto& row : rows) {
        b.p().plannerLon->setText(QString::fromLatin1(row.lon));
        EXPECT_EQ(b.p().plannerZone->text(), QString::fromLatin1(row.zone)) << row.lon;
    }
    b.p().plannerZone->setText(QStringLiteral("+3"));
    b.p().plannerLon->setText(QStringLiteral("0E"));
    EXPECT_EQ(b.p().plannerZone->text(), QStringLiteral("+3"));
}

TEST(Planner, TheEventsAreTheCommandLinesWithTheZoneTimeBeside)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    const QStringList events = printed({"--events", "--date", "2027-03-20", "--lat", "50N", "--lon", "0E"});
    const struct {
        const char* zone;
        std::vector<std::pair<int, const char*>> beside;   // a line and what follows the command line's text
    } rows[] = {
        {"0", {{0, ""}, {5, "  (06:04 ZT)"}, {7, ""}, {8, "  (18:12 ZT)"}, {14, ""}}},
        {"+3", {{5, "  (03:04 ZT)"}, {8, "  (15:12 ZT)"}}},
        {"+6", {{3, "  (22:53 ZT the day before)"}, {9, "  (12:45 ZT)"}}},
        {"-6", {{12, "  (04:52 ZT the next day)"}, {3, "  (10:53 ZT)"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zone);
        b.p().plannerZone->setText(QString::fromLatin1(row.zone));
        const QStringList shown = PlannerBench::rows(b.p().plannerEvents);
        ASSERT_EQ(shown.size(), events.size());
        for (int k = 0; k < shown.size(); ++k)
            EXPECT_TRUE(shown[k].startsWith(events[k])) << shown[k].toStdString();
        for (const auto& [line, beside] : row.beside)
            EXPECT_EQ(shown[line].toStdString(), (events[line] + QString::fromUtf8(beside)).toStdString());
    }
}

TEST(Planner, TheBodiesFollowTheTimeTheDateAndThePosition)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    const struct {
        platform::TextBox* orlinde::PlannerControls::*field;
        const char* text;
    } changes[] = {
        {&orlinde::PlannerControls::plannerTime, "21:30"},
        {&orlinde::PlannerControls::plannerDate, "2027-09-23"},
        {&orlinde::PlannerControls::plannerLat, "35S"},
        {&orlinde::PlannerControls::plannerLon, "150E"},
        {&orlinde::PlannerControls::plannerTime, "9:05"},
    };
    for (const auto& change : changes) {
        (b.p().*change.field)->setText(QString::fromLatin1(change.text));
        SCOPED_TRACE(change.text);
        QStringList stars = printed({"--stars", "--date", b.p().plannerDate->text(), "--ut", b.p().plannerTime->text(),
                                     "--lat", b.p().plannerLat->text(), "--lon", b.p().plannerLon->text()});
        ASSERT_GE(stars.size(), 2);
        EXPECT_EQ(stars.takeFirst(), QStringLiteral("Body\tHc\tZn\tMag"));
        const QString best = stars.takeLast();
        EXPECT_EQ(PlannerBench::rows(b.p().plannerBodies), stars);
        EXPECT_EQ(b.p().plannerBest->caption(), "Best three: " + best.section(QLatin1Char('\t'), 1));
    }
}

TEST(Planner, AFieldThatDoesNotReadSaysWhyAndNothingIsWorkedFromIt)
{
    using C = orlinde::PlannerControls;
    using F = orlinde::PlannerField;
    // What stays is what does not need the field: the events are UT, the sky needs no zone.
    enum Stays { Nothing, Events, EventsAndSky };
    const struct {
        platform::TextBox* C::*field;
        F error;
        const char* text;
        const char* says;
        Stays stays;
        const char* putRight;
    } rows[] = {
        {&C::plannerDate, F::Date, "2027-13-01", "2027-13-01", Nothing, "2027-03-20"},
        {&C::plannerDate, F::Date, "1899-12-31", "1900", Nothing, "2027-03-20"},
        {&C::plannerDate, F::Date, "", "type the date", Nothing, "2027-03-20"},
        {&C::plannerLat, F::Lat, "95N", "95N", Nothing, "50N"},
        {&C::plannerLat, F::Lat, "north", "north", Nothing, "50N"},
        {&C::plannerLon, F::Lon, "200E", "200E", Nothing, "0E"},
        {&C::plannerZone, F::Zone, "+13", "from -12 to +12", EventsAndSky, "0"},
        {&C::plannerZone, F::Zone, "1.5", "whole number", EventsAndSky, "0"},
        {&C::plannerTime, F::Time, "25:00", "25:00", Events, "19:04"},
        {&C::plannerTime, F::Time, "", "type the UT", Events, "19:04"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " " + row.says);
        PlannerBench b("50N", "0E", "2027-03-20");
        const std::size_t error = std::size_t(row.error);
        (b.p().*row.field)->setText(QString::fromUtf8(row.text));
        const QString said = b.p().errors[error]->caption();
        EXPECT_TRUE(said.contains(QString::fromUtf8(row.says))) << said.toStdString();
        for (std::size_t k = 0; k < b.p().errors.size(); ++k) {
            if (k != error) {
                EXPECT_EQ(b.p().errors[k]->caption(), QString()) << k;
            }
        }
        EXPECT_EQ(b.p().plannerEvents->listCount() > 0, row.stays != Nothing);
        EXPECT_EQ(b.p().plannerBodies->listCount() > 0, row.stays == EventsAndSky);
        EXPECT_EQ(b.p().plannerBest->caption().isEmpty(), row.stays != EventsAndSky);
        EXPECT_EQ(b.planner->state().sky.has_value(), row.stays == EventsAndSky);
        (b.p().*row.field)->setText(QString::fromLatin1(row.putRight));
        EXPECT_EQ(b.p().errors[error]->caption(), QString());
        EXPECT_GT(b.p().plannerBodies->listCount(), 10);
        EXPECT_EQ(b.p().plannerEvents->listCount(), 15);
    }
}

TEST(Planner, ToSightAsksForTheChosenBodyAtTheDateAndTime)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    QSignalSpy asked(b.planner, &orlinde::PlannerWindow::sightRequested);
    b.p().plannerToSight->press();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(b.beeps, 1);
    EXPECT_TRUE(b.p().plannerChosen->caption().contains(QStringLiteral("needs a body")));

    b.p().plannerTime->setText(QStringLiteral("19:04:30"));
    for (const char* body : {"Capella", "Polaris", "Moon"}) {
        b.planner->chooseBody(QString::fromLatin1(body));
        b.p().plannerToSight->press();
        ASSERT_EQ(asked.count(), 1) << body;
        const QList<QVariant> args = asked.takeFirst();
        EXPECT_EQ(args.at(0).toString(), QString::fromLatin1(body));
        EXPECT_EQ(args.at(1).toDate(), QDate(2027, 3, 20));
        EXPECT_EQ(args.at(2).toTime(), QTime(19, 4, 30));
    }
    // A body that sets leaves no choice behind.
    b.planner->chooseBody(QStringLiteral("Hamal"));
    b.p().plannerTime->setText(QStringLiteral("23:30"));
    EXPECT_EQ(b.planner->state().chosen, QString());
    b.p().plannerToSight->press();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(b.beeps, 2);
}

// Best Three to Sight asks for the best three at once, in Zn order, at the planner's date
// and UT; while the sky does not read it beeps and says why, asking for nothing.
TEST(Planner, BestThreeToSightAsksForTheBestThreeInAzimuthOrder)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    QSignalSpy asked(b.planner, &orlinde::PlannerWindow::sightsRequested);
    QSignalSpy one(b.planner, &orlinde::PlannerWindow::sightRequested);
    ASSERT_EQ(b.p().plannerTime->text(), QStringLiteral("19:04"));
    b.p().plannerBestToSight->press();
    ASSERT_EQ(asked.count(), 1);
    const QList<QVariant> args = asked.takeFirst();
    EXPECT_EQ(args.at(0).toStringList(), (QStringList{"Alioth", "Procyon", "Mifak"}));
    EXPECT_EQ(args.at(1).toDate(), QDate(2027, 3, 20));
    EXPECT_EQ(args.at(2).toTime(), QTime(19, 4));
    EXPECT_EQ(one.count(), 0);
    EXPECT_EQ(b.beeps, 0);

    b.p().plannerTime->setText(QStringLiteral("25:00"));
    b.p().plannerBestToSight->press();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(b.beeps, 1);
    EXPECT_EQ(b.p().plannerChosen->caption(), QStringLiteral("Best Three to Sight needs the fields named in red put right"));
}

} // namespace

// To Sight, pressed in the planner of a diagram window, opens the Sight window and logs
// the chosen body at the planner's date and time, a row a press.
TEST(Planner, ToSightLogsTheSightInTheSightWindow)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    b.p().plannerTime->setText(QStringLiteral("19:04:30"));
    for (const char* body : {"Capella", "Polaris"}) {
        b.planner->chooseBody(QString::fromLatin1(body));
        b.p().plannerToSight->press();
    }
    const orlinde::SightWindow* sight = b.f().sightWindow();
    ASSERT_NE(sight, nullptr);
    EXPECT_TRUE(sight->isVisible());
    ASSERT_EQ(sight->log().size(), 2);
    EXPECT_EQ(sight->log().at(0).body, QStringLiteral("Capella"));
    EXPECT_EQ(sight->log().at(1).body, QStringLiteral("Polaris"));
    EXPECT_EQ(sight->log().at(1).date, QStringLiteral("2027-03-20"));
    EXPECT_TRUE(sight->log().at(1).ut.startsWith(QStringLiteral("19:04:30"))) << sight->log().at(1).ut.toStdString();
}

// Best Three to Sight, pressed in the planner, logs the three in the Sight window, a row
// each in Zn order, with the first chosen and its Hs field focused; a later To Sight
// chooses its own new row.
TEST(Planner, BestThreeToSightLogsThreeRowsAndChoosesTheFirst)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    b.p().plannerBestToSight->press();
    const orlinde::SightWindow* sight = b.f().sightWindow();
    ASSERT_NE(sight, nullptr);
    ASSERT_EQ(sight->log().size(), 3);
    const char* const names[] = {"Alioth", "Procyon", "Mifak"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(sight->log().at(row).body, QString::fromLatin1(names[row]));
        EXPECT_EQ(sight->log().at(row).ut, QStringLiteral("19:04:00"));
        EXPECT_EQ(sight->log().at(row).hs, QString());
    }
    EXPECT_EQ(sight->controls().sightLog->listIndex(), 0);
    EXPECT_EQ(sight->controls().sightBody->text(), QStringLiteral("Alioth"));
    EXPECT_EQ(sight->focusWidget(), sight->controls().sightHs);

    b.planner->chooseBody(QStringLiteral("Polaris"));
    b.p().plannerToSight->press();
    ASSERT_EQ(sight->log().size(), 4);
    EXPECT_EQ(sight->controls().sightLog->listIndex(), 3);
    EXPECT_EQ(sight->controls().sightBody->text(), QStringLiteral("Polaris"));
}
