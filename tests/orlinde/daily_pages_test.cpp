// SPDX-License-Identifier: GPL-3.0-or-later
// The daily pages drawn: the cells in the printed almanac's forms (the hemisphere letter
// at a day's top and where it changes, the marks), an opening's two pages on recorded A4
// and Letter pages at unequal resolutions with every text inside the printable area and
// no two cells of a line meeting, each figure of the text form on them; and the PDF the
// command line writes, a page each side of each opening.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "almanac/dailypagelines.h"
#include "almanac/dayevents.h"
#include "commandline_fixture.h"
#include "orlinde/dailypagecells.h"
#include "orlinde/dailypageopenings.h"
#include "orlinde/print/dailypageprinter.h"
#include "platform/surface/pageprimitive.h"
#include "platform/surface/recordingpage.h"

using platform::PagePrimitive;
using platform::PrimitiveKind;

namespace {

constexpr double tol = 1e-6;

TEST(DailyPageCells, DeclinationsCarryTheirLetterAtTheTopAndWhereItChanges)
{
    // Degrees: the Sun crossing the equator northwards; 0.0004° rounds to 0 and is north.
    const std::vector<double> decs{-0.05, -0.034, -0.0004, 0.0004, 0.017, 0.5};
    const std::vector<QString> cells = orlinde::declinationColumn(decs);
    ASSERT_EQ(cells.size(), decs.size());
    EXPECT_EQ(cells[0], QStringLiteral("S 0 03.0"));
    EXPECT_EQ(cells[1], QStringLiteral("0 02.0"));
    EXPECT_EQ(cells[2], QStringLiteral("N 0 00.0"));
    EXPECT_EQ(cells[3], QStringLiteral("0 00.0"));
    EXPECT_EQ(cells[4], QStringLiteral("0 01.0"));
    EXPECT_EQ(cells[5], QStringLiteral("0 30.0"));
}

TEST(DailyPageCells, EventsAndTheirMarks)
{
    using almanac::DayEvent;
    using almanac::EventState;
    const struct {
        DayEvent event;
        std::optional<int> nextDay;
        QString expected;
    } rows[] = {
        {{EventState::At, 361, 0.0}, std::nullopt, QStringLiteral("06:01")},
        {{EventState::AlwaysUp, 0, 0.0}, std::nullopt, QString(QChar(0x25A1))},
        {{EventState::NeverUp, 0, 0.0}, std::nullopt, QString(QChar(0x25A0))},
        {{EventState::AllNight, 0, 0.0}, std::nullopt, QStringLiteral("////")},
        // A moonrise that falls on the next day, at 00:18 of it.
        {{EventState::None, 0, 0.0}, 18, QStringLiteral("24:18")},
        {{EventState::None, 0, 0.0}, 1439, QStringLiteral("47:59")},
        {{EventState::None, 0, 0.0}, std::nullopt, QStringLiteral("--")},
        {{EventState::None, 0, 0.0}, 1440, QStringLiteral("--")},
    };
    for (const auto& r : rows)
        EXPECT_EQ(orlinde::eventCell(r.event, r.nextDay), r.expected);
    EXPECT_EQ(orlinde::vCell(-0.54), QStringLiteral("-0.5"));
    EXPECT_EQ(orlinde::vCell(12.26), QStringLiteral("12.3"));
    EXPECT_EQ(orlinde::dCell(-0.26), QStringLiteral("0.3"));
}

struct Drawn {
    int pages = 0;
    std::vector<PagePrimitive> texts;
};

Drawn draw(const std::vector<almanac::DailyOpening>& openings, double widthIn, double heightIn)
{
    platform::RecordingPage page(widthIn, heightIn, 72, 60);
    EXPECT_TRUE(orlinde::printDailyPages(page, openings, [&] { return page.newPage(); }));
    Drawn d;
    for (const PagePrimitive& p : page.primitives()) {
        if (p.kind == PrimitiveKind::Text)
            d.texts.push_back(p);
        d.pages = std::max(d.pages, p.page + 1);
    }
    return d;
}

// No text leaves the printable area, and texts whose lines overlap do not meet side by side.
void expectInsideAndApart(const Drawn& d, double widthIn, double heightIn)
{
    for (const PagePrimitive& t : d.texts) {
        const QPointF at = t.points.at(0);
        ASSERT_GE(at.x(), -tol) << t.text.toStdString();
        ASSERT_GE(at.y(), -tol) << t.text.toStdString();
        ASSERT_LE(at.x() + t.size.width(), widthIn + tol) << t.text.toStdString();
        ASSERT_LE(at.y() + t.size.height(), heightIn + tol) << t.text.toStdString();
    }
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const PagePrimitive& a = d.texts[i];
        const QRectF ra(a.points[0], a.size);
        for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
            const PagePrimitive& b = d.texts[j];
            if (a.page != b.page)
                continue;
            const QRectF rb(b.points[0], b.size);
            const bool sameLine = ra.top() < rb.bottom() - tol && rb.top() < ra.bottom() - tol;
            if (sameLine) {
                ASSERT_FALSE(ra.left() < rb.right() - tol && rb.left() < ra.right() - tol)
                    << "\"" << a.text.toStdString() << "\" meets \"" << b.text.toStdString() << "\" on page " << a.page;
            }
        }
    }
}

std::size_t countOf(const Drawn& d, const QString& text, int page)
{
    return std::size_t(std::count_if(d.texts.begin(), d.texts.end(), [&](const PagePrimitive& t) {
        return t.text == text && t.page == page;
    }));
}

// The pages of the almanac's papers with a quarter-inch margin, inches; and a short
// opening beside a whole one.
TEST(DailyPages, AnOpeningFitsA4AndLetterWithNoColumnsMeeting)
{
    const auto openings = orlinde::dailyPageOpenings(QDate(1987, 6, 17), 5);
    ASSERT_TRUE(openings) << openings.error;
    ASSERT_EQ(openings->size(), 2u);
    const struct {
        const char* paper;
        double width, height;
    } papers[] = {{"A4", 8.27 - 0.5, 11.69 - 0.5}, {"Letter", 8.5 - 0.5, 11.0 - 0.5}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.paper);
        const Drawn d = draw(*openings, paper.width, paper.height);
        EXPECT_EQ(d.pages, 4);
        expectInsideAndApart(d, paper.width, paper.height);
        // The left page: 3 days of 24 hours of Aries and four planets' GHA and Dec, 57 stars.
        EXPECT_EQ(countOf(d, QStringLiteral("Sirius"), 0), 1u);
        EXPECT_EQ(countOf(d, QStringLiteral("23"), 0), 3u);
        EXPECT_EQ(countOf(d, QStringLiteral("Mer. Pass."), 0), 1u);
        // The right page: the latitudes, the marks of the midsummer Sun far north and
        // southern twilight; the short opening's two days.
        EXPECT_EQ(countOf(d, QStringLiteral("72N"), 1), 1u);
        EXPECT_EQ(countOf(d, QStringLiteral("0N"), 1), 1u);
        EXPECT_EQ(countOf(d, QStringLiteral("60S"), 1), 1u);
        EXPECT_GE(countOf(d, QString(QChar(orlinde::aboveAllDayMark)), 1), 2u);
        EXPECT_GE(countOf(d, orlinde::twilightAllNightMark, 1), 4u);
        EXPECT_EQ(countOf(d, QStringLiteral("Sat 20"), 2), 1u);
        EXPECT_EQ(countOf(d, QStringLiteral("Sun 21"), 2), 2u);   // its hours and the middle day's foot
        EXPECT_EQ(countOf(d, QStringLiteral("Mon 22"), 2), 0u);
        // Readable: the type is no smaller than the smallest the printer allows.
        for (const PagePrimitive& t : d.texts)
            ASSERT_GE(t.font.pointSizeF(), orlinde::smallestDailyPagePoints - 1e-9);
    }
}

// Every hourly figure of the text form is on the pages, in the page's form.
TEST(DailyPages, ThePagesShowTheTextFormsFigures)
{
    const auto openings = orlinde::dailyPageOpenings(QDate(2027, 3, 20), 3);
    ASSERT_TRUE(openings) << openings.error;
    const Drawn d = draw(*openings, 8.27 - 0.5, 11.69 - 0.5);
    QSet<QString> shown;
    for (const PagePrimitive& t : d.texts)
        shown.insert(t.text);
    const QStringList lines = QString::fromStdString(almanac::dailyPagesText(*openings)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int checked = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 5);
        // A word of the text form is a mark on the page (orlinde/dailypagecells.h).
        if (f[4] == QLatin1String("none") || f[4].endsWith(QLatin1String(" up")) || f[4] == QLatin1String("all night"))
            continue;
        QString value = f[4];
        if (f[3] == QLatin1String("SD") || (f[3] == QLatin1String("d") && f[1].isEmpty() && f[2] == QLatin1String("Sun")))
            value = f[3] + QLatin1Char(' ') + value;
        if (f[3] == QLatin1String("Dec") && !shown.contains(value))
            value = value.mid(2);   // the letter only at a day's top and where it changes
        EXPECT_TRUE(shown.contains(value)) << line.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 1500);
}

TEST(DailyPages, TheCommandLineWritesThePdf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pages.pdf"));
    const orlindetest::Ran r = orlindetest::parse({"--pages", "--from", "2027-03-20", "--days", "7", "--export", file});
    EXPECT_EQ(r.outcome.exitCode, 0);
    EXPECT_EQ(r.err.toStdString(), "");
    EXPECT_EQ(r.out.toStdString(), "");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Three openings (3, 3 and 1 days), a left and a right page each.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 6);
}

} // namespace
