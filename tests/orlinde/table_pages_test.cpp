// SPDX-License-Identifier: GPL-3.0-or-later
// The printed tables on a recorded A4 page at unequal resolutions: every text inside the
// printable area, no two cells of a line meeting, each table on pages of its own with
// every figure the text export writes; and the PDF the command line writes.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include "orlinde/commandline.h"
#include "orlinde/print/tableprinter.h"
#include "orlinde/tablepages.h"
#include "platform/surface/pageprimitive.h"
#include "platform/surface/recordingpage.h"

using platform::PagePrimitive;
using platform::PrimitiveKind;

namespace {

// The printable areas of A4 and Letter with a quarter-inch margin, inches.
struct PaperArea {
    const char* name;
    double widthIn, heightIn;
};
constexpr PaperArea a4{"A4", 8.27 - 0.5, 11.69 - 0.5};
constexpr PaperArea letter{"Letter", 8.5 - 0.5, 11.0 - 0.5};
constexpr double tol = 1e-6;

struct Drawn {
    int pages = 0;
    PaperArea paper = a4;
    std::vector<PagePrimitive> texts;
};

Drawn draw(const std::vector<orlinde::PrintedTable>& tables, const PaperArea& paper = a4)
{
    platform::RecordingPage page(paper.widthIn, paper.heightIn, 72, 60);
    EXPECT_TRUE(orlinde::printTables(page, tables, [&] { return page.newPage(); }));
    Drawn d;
    d.paper = paper;
    for (const PagePrimitive& p : page.primitives()) {
        if (p.kind == PrimitiveKind::Text)
            d.texts.push_back(p);
        d.pages = std::max(d.pages, p.page + 1);
    }
    return d;
}

// No text leaves the printable area, and texts whose lines overlap do not meet side by side.
void expectInsideAndApart(const Drawn& d)
{
    for (const PagePrimitive& t : d.texts) {
        const QPointF at = t.points.at(0);
        ASSERT_GE(at.x(), -tol) << t.text.toStdString();
        ASSERT_GE(at.y(), -tol) << t.text.toStdString();
        ASSERT_LE(at.x() + t.size.width(), d.paper.widthIn + tol) << t.text.toStdString();
        ASSERT_LE(at.y() + t.size.height(), d.paper.heightIn + tol) << t.text.toStdString();
    }
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const PagePrimitive& a = d.texts[i];
        for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
            const PagePrimitive& b = d.texts[j];
            if (a.page != b.page)
                continue;
            const QRectF ra(a.points[0], a.size), rb(b.points[0], b.size);
            const bool sameLine = ra.top() < rb.bottom() - tol && rb.top() < ra.bottom() - tol;
            if (sameLine) {
                ASSERT_FALSE(ra.left() < rb.right() - tol && rb.left() < ra.right() - tol)
                    << "\"" << a.text.toStdString() << "\" meets \"" << b.text.toStdString() << "\" on page " << a.page;
            }
        }
    }
}

bool hasText(const Drawn& d, const char* text)
{
    return std::any_of(d.texts.begin(), d.texts.end(), [&](const PagePrimitive& t) { return t.text == QString::fromUtf8(text); });
}

TEST(TablePages, IncrementsAMinuteAPageInsideTheArea)
{
    const auto all = orlinde::incrementsPages();
    ASSERT_EQ(all.size(), 60u);
    const Drawn d = draw({all[0], all[38], all[59]});
    EXPECT_EQ(d.pages, 3);
    // Per page: the title, 12 headings, 61 seconds of 4 cells and 50 lines of 4 v or d pairs.
    EXPECT_EQ(d.texts.size(), 3u * (1 + 12 + 61 * 4 + 50 * 8));
    expectInsideAndApart(d);
    for (const char* figure : {"9 35.0", "9 36.6", "9 08.8", "15 02.5", "14 19.0", "19.9", "19.7"})
        EXPECT_TRUE(hasText(d, figure)) << figure;
}

TEST(TablePages, AltitudeTablesInsideTheArea)
{
    const auto all = orlinde::altitudePages();
    // The Sun twice, the stars, the dip twice, the Moon for 2 limbs × 3 groups of HP,
    // the additional refraction for 9 pressures.
    ASSERT_EQ(all.size(), 2u + 1 + 2 + 6 + 9);
    const Drawn d = draw({all[0], all[3], all[4], all[5], all[10], all[11], all.back()});
    EXPECT_GE(d.pages, 7);
    expectInsideAndApart(d);
    EXPECT_TRUE(hasText(d, "Sun, October to March (SD 16.1')"));
    EXPECT_TRUE(hasText(d, "Sun, October to March (SD 16.1') (continued)"));
    EXPECT_TRUE(hasText(d, "+63.2"));   // the Moon's lower limb at 30°, HP 57.0′
}

TEST(TablePages, ReductionAnLhaAPageInsideTheArea)
{
    const auto all = orlinde::reductionPages(38, 38);
    ASSERT_EQ(all.size(), 360u);
    const Drawn d = draw({all[0], all[89], all[359]});
    EXPECT_EQ(d.pages, 3);
    EXPECT_EQ(d.texts.size(), 3u * (1 + 7 + 90 * 7));
    expectInsideAndApart(d);
    EXPECT_TRUE(hasText(d, "25 56.9"));
    EXPECT_TRUE(hasText(d, "+28.7"));
    EXPECT_TRUE(orlinde::reductionPages(90, 90).empty());
}

// Three pages of twelve columns, each on a page of its own on either paper, the figures
// as the text form writes them.
TEST(TablePages, PolarisOnA4AndOnLetter)
{
    const auto all = orlinde::polarisPages(2027);
    ASSERT_EQ(all.size(), 3u);
    for (const PaperArea& paper : {a4, letter}) {
        SCOPED_TRACE(paper.name);
        const Drawn d = draw(all, paper);
        EXPECT_EQ(d.pages, 3);
        // Per page: the title, 13 headings, 4 section lines and 43 lines of 13 cells.
        EXPECT_EQ(d.texts.size(), 3u * (1 + 13 + 4 + 43 * 13));
        expectInsideAndApart(d);
        EXPECT_TRUE(hasText(d, "Polaris 2027, LHA Aries 240\u00b0\u2013359\u00b0: Latitude = Ho \u2212 1\u00b0 + a0 + a1 + a2, "
                              "a2 + (day \u2212 16)/30 of its change a month"));
        EXPECT_TRUE(hasText(d, "0 33.6"));   // a0 at LHA Aries 0°, as the text form's first line
        EXPECT_TRUE(hasText(d, "350\u00b0\u2013359\u00b0"));
        EXPECT_TRUE(hasText(d, "Dec"));
    }
    EXPECT_TRUE(orlinde::polarisPages(1899).empty());
}

// The widest and the longest tables keep to the narrower and to the shorter paper: A4 is
// narrower than Letter, Letter shorter.
TEST(TablePages, TheWidestAndLongestTablesOnEitherPaper)
{
    const std::vector<orlinde::PrintedTable> tables{orlinde::incrementsPages().at(59), orlinde::reductionPages(-1, -1).at(271),
                                                    orlinde::altitudePages().at(2)};
    for (const PaperArea& paper : {a4, letter}) {
        SCOPED_TRACE(paper.name);
        const Drawn d = draw(tables, paper);
        expectInsideAndApart(d);
        EXPECT_TRUE(hasText(d, "15 02.5"));
    }
}

// A table wider than the page is drawn smaller until it fits; one longer than a page goes
// on on the next with its headings again; one asked to keep to a page does.
TEST(TablePages, WideAndLongTablesStayInsideTheArea)
{
    orlinde::PrintedTable wide{QStringLiteral("Wide"), {}, {}};
    for (int c = 0; c < 16; ++c)
        wide.headings << QStringLiteral("Column %1").arg(c);
    wide.rows.assign(5, QStringList(wide.headings.size(), QStringLiteral("359 59.9")));
    orlinde::PrintedTable longTable{QStringLiteral("Long"), {QStringLiteral("n")}, {}};
    for (int r = 0; r < 300; ++r)
        longTable.rows.push_back({QString::number(r)});
    orlinde::PrintedTable kept = longTable;
    kept.rows.resize(140);
    kept.title = QStringLiteral("Kept");
    kept.onePage = true;
    const Drawn d = draw({wide, longTable, kept});
    expectInsideAndApart(d);
    EXPECT_TRUE(hasText(d, "Long (continued)"));
    EXPECT_FALSE(hasText(d, "Kept (continued)"));
    const auto headings = std::count_if(d.texts.begin(), d.texts.end(),
                                        [](const PagePrimitive& t) { return t.text == QLatin1String("n"); });
    EXPECT_EQ(headings, d.pages - 1);   // every page of the long table and the kept one
}

TEST(TablePages, TheCommandLineWritesThePdf)
{
    const struct {
        QStringList args;
        int pages;
    } rows[] = {
        {{"--tables", "increments"}, 60},
        {{"--tables", "altitude"}, -1},
        // A range of latitudes, each made and drawn in its turn: 360 pages each.
        {{"--tables", "reduction", "--lat", "1S", "--to", "0N"}, 720},
        {{"--tables", "polaris", "--year", "2027", "--paper", "letter"}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tables.pdf"));
        QString out, err;
        QTextStream o(&out), e(&err);
        orlinde::CommandLine commandLine;
        const auto outcome = commandLine.parse(QStringList{"orlinde"} + row.args + QStringList{"--export", file}, o, e);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(err.toStdString(), "");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
        // Letter is 612 by 792 points; A4 595 by 842.
        const bool letterPaper = row.args.contains(QStringLiteral("letter"));
        const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+(\\d+)"));
        const auto match = box.match(QString::fromLatin1(bytes));
        ASSERT_TRUE(match.hasMatch());
        if (letterPaper) {
            EXPECT_EQ(match.captured(1), QStringLiteral("612"));
        } else if (row.args.contains(QStringLiteral("--paper"))) {
            EXPECT_EQ(match.captured(1), QStringLiteral("595"));
        }
        if (row.pages > 0) {
            EXPECT_EQ(pages, row.pages);
        } else {
            EXPECT_GT(pages, 20);
        }
    }
}

} // namespace
