// SPDX-License-Identifier: GPL-3.0-or-later
// The worked sight form on a recorded page: its texts in the navigator's order, label
// and value on one line; Cancel prints nothing; a failing printer is reported once.
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include "sight_fixture.h"
#include "sight_method_fixture.h"
#include "platform/controls/checkbox.h"
#include "support/modalanswer.h"

using sighttest::SightBench;
using printtest::FailingPage;
using printtest::RecordingOutput;
using platform::PagePrimitive;
using platform::PrimitiveKind;

namespace {

constexpr double tol = 1e-3;   // inches

// The window under test prints to a recorder instead of a printer. The copies value is what the
// recorder answers when it is asked to print, with nullopt standing for Cancel, and fail picks the
// stage at which its page fails.
struct PrintBench : SightBench {
    explicit PrintBench(std::optional<int> copies = 1, FailingPage::Fail fail = FailingPage::Fail::None)
    {
        auto out = std::make_unique<RecordingOutput>(copies, fail);
        // The pointer is taken before the move, which leaves out null. The Sight window then owns
        // the recorder, so output may be used only while that window keeps it as its print target.
        output = out.get();
        sight->setPrintTarget(std::move(out));
    }
    const platform::RecordingPage& page() const { return output->page_; }
    // Keeps the text primitives of one recorded document in the order they were drawn. The
    // document must exist, so tests assert the number of documents ended before they read one.
    std::vector<PagePrimitive> texts(int doc = 0) const
    {
        std::vector<PagePrimitive> out;
        for (const PagePrimitive& p : page().documents().at(std::size_t(doc)).primitives)
            if (p.kind == PrimitiveKind::Text)
                out.push_back(p);
        return out;
    }
    RecordingOutput* output;
};

// The form's lines: a heading alone at 1 inch, or a label at 1 inch and its value at 3
// inches on the same line, "label|value".
std::vector<std::string> formLines(const std::vector<PagePrimitive>& texts)
{
    std::vector<std::string> lines;
    // Starts above the page, so that the title at 0.5 inch passes the check of being below the
    // line before.
    double y = -1;
    for (const PagePrimitive& t : texts) {
        const double x = t.points[0].x();
        // A text at 3 inches is the value of the last label and joins its line without moving y.
        // If a value came first, with no label to join, it would fall through and fail the 1 inch
        // check.
        if (std::abs(x - 3.0) < tol && !lines.empty()) {
            EXPECT_NEAR(t.points[0].y(), y, tol) << t.text.toStdString() << " on its label's line";
            lines.back() += "|" + t.text.toStdString();
            continue;
        }
        EXPECT_NEAR(x, 1.0, tol) << t.text.toStdString();
        EXPECT_GT(t.points[0].y(), y + 0.05) << t.text.toStdString() << " below the line before";
        y = t.points[0].y();
        lines.push_back(t.text.toStdString());
    }
    return lines;
}

TEST(SightPrint, TheWorkedSunSightForm)
{
    PrintBench b(2);
    b.s().sightPrint->press();
    EXPECT_EQ(b.output->asked, 1);
    ASSERT_EQ(b.page().documentsEnded(), 2) << "one document a copy";
    // The figures hang together: LHA is GHA 0 36.4 plus the east longitude 24 23.6, which is 25
    // 00.0, and the intercept is Ho 24 14.9 less Hc 24 14.1, 0.8 toward the body because Ho is the
    // greater.
    const std::vector<std::string> expected{
        "Sight Reduction",
        "Sight", "Body|Sun", "Date|2026-12-20", "UT|12:00:00", "Lat|38N", "Lon|24.3926E", "Height of eye|3 m",
        "Limb|Lower", "Temperature|10 \u00b0C", "Pressure|1010 hPa",
        "Almanac", "GHA|0 36.4", "Dec|S 23 25.8", "GHA Aries|269 05.4", "SD|16.3",
        "Altitude", "Hs|24 05.0", "IC|-1.2", "Dip|-3.0", "Ha|24 00.8", "Refraction|-2.2", "SD|+16.3",
        "Parallax|+0.1", "Ho|24 14.9",
        // The printed steps add to 24 05.0 - 1.2 - 3.0 - 2.2 + 16.3 + 0.1 = 24 15.0.
        "The printed steps add to 24 15.0: Ho is worked from the unrounded steps",
        "Reduction", "LHA|25 00.0", "Hc|24 14.1", "Zn|205.2", "Ho|24 14.9", "Intercept|0.8 T",
    };
    for (int doc = 0; doc < 2; ++doc)
        EXPECT_EQ(formLines(b.texts(doc)), expected) << "copy " << doc;
    const auto texts = b.texts();
    // formLines checks only the columns and the downward order, so the heights of the first two
    // texts are pinned here.
    EXPECT_NEAR(texts.front().points[0].y(), 0.5, tol) << "the title";
    EXPECT_NEAR(texts[1].points[0].y(), 1.0, tol) << "the first heading";
}

// By the tables the steps stand in place of the computed blocks: the hand-worked Sun
// sight of almanac_tablesmethod_test.
TEST(SightPrint, ByTheTablesTheFormPrintsTheSteps)
{
    PrintBench b;
    // No method is set here: the steps expected below rely on startCheck leaving the Tables method
    // chosen, since the bench by itself prints the computed blocks.
    b.sight->startCheck(methodtest::sun);
    b.sight->methodControls().sightCheck->setValue(platform::CheckValue::Unchecked);
    b.s().sightPrint->press();
    ASSERT_EQ(b.page().documentsEnded(), 1);
    // The assumed longitude makes LHA a whole degree: 352 41.9 - 16 41.9 = 336 00.0. Then Hc is 46
    // 02.7 - 7.7 = 45 55.0, and Ho 46 01.0 less Hc gives 6.0 T. The Hc difference and the line's
    // shift are told separately, so +0.0 can stand beside 0.1 nm.
    const std::vector<std::string> expected{
        "Sight Reduction",
        "Sight", "Body|Sun", "Date|2027-03-20", "UT|11:38:20", "Lat|38 10.0N", "Lon|16 20.0W", "Height of eye|3 m",
        "Limb|Lower", "Temperature|10 \u00b0C", "Pressure|1010 hPa",
        "By the tables", "GHA hour|343 06.9", "Increment|9 35.0", "GHA|352 41.9", "Dec hour|S 0 09.3",
        "Dec d corr|-0.6", "Dec|S 0 08.7", "aLat|N 38 00.0", "aLon|W 16 41.9", "LHA|336 00.0", "Hc tab|46 02.7",
        "d|-53.3", "Hc d corr|-7.7", "Hc|45 55.0", "Z|144.1", "Zn|144.1", "Hs|45 50.0", "IC|-1.2", "Dip|-3.0",
        "Ha|45 45.8", "Main corr|+15.2", "Ho|46 01.0", "Intercept|6.0 T",
        "Against the computed method",
        "Hc by the tables 45 55.0, computed 45 55.0 at the assumed position: +0.0\u2032; the line lies 0.1 nm "
        "nearer the body than the computed one",
    };
    EXPECT_EQ(formLines(b.texts()), expected);
}

TEST(SightPrint, WithoutHsTheFormHasNoAltitudeBlock)
{
    PrintBench b;
    b.s().sightHs->setText(QString());
    b.s().sightPrint->press();
    ASSERT_EQ(b.page().documentsEnded(), 1);
    const std::vector<std::string> lines = formLines(b.texts());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Altitude"), 0);
    // With no Hs there is no Ho and so no intercept, and the Reduction block ends at the azimuth.
    EXPECT_EQ(lines.back(), "Zn|205.2");
}

TEST(SightPrint, AnHcBelowTheHorizonPrintsWithItsSign)
{
    PrintBench b;
    b.s().sightHs->setText(QString());
    // LHA is then about 205 degrees, which puts Hc near -64 degrees.
    b.ui().UT->setText(QStringLiteral("0:00"));   // midnight in 24E: the Sun far below
    b.s().sightPrint->press();
    ASSERT_EQ(b.page().documentsEnded(), 1);
    bool found = false;
    for (const std::string& line : formLines(b.texts())) {
        // The bar in the prefix keeps out longer labels that also begin with Hc.
        if (line.rfind("Hc|", 0) != 0)
            continue;
        found = true;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Hc\\|-\\d+ \\d\\d\\.\\d$"))
                        .match(QString::fromStdString(line)).hasMatch())
            << line;
    }
    // Without this, a form that had no Hc line at all would pass.
    EXPECT_TRUE(found);
}

TEST(SightPrint, CancelPrintsNothing)
{
    PrintBench b(std::nullopt);
    b.s().sightPrint->press();
    EXPECT_EQ(b.output->asked, 1);
    EXPECT_EQ(b.page().documentsEnded(), 0);
    // A document begun and left open would not show in the count of ended ones.
    EXPECT_FALSE(b.page().documentOpen());
}

TEST(SightPrint, AFieldInErrorPrintsNothingAndBeeps)
{
    PrintBench b;
    b.s().sightDate->setText(QStringLiteral("2026-13-01"));
    b.s().sightPrint->press();
    EXPECT_EQ(b.beeps, 1);
    // The date is refused before the print question is put, not after it.
    EXPECT_EQ(b.output->asked, 0);
    EXPECT_EQ(b.page().documentsEnded(), 0);
}

TEST(SightPrint, AFailingPrinterIsReportedOnceAndStopsTheJob)
{
    const struct {
        FailingPage::Fail fail;
        const char* message;
    } rows[] = {
        {FailingPage::Fail::Begin, "The printer could not begin the page. Nothing was printed."},
        {FailingPage::Fail::End, "The printer could not finish the page."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        // Three copies are asked for, so a job that went on after the failure would show as a
        // second message or a second ended document.
        PrintBench b(3, row.fail);
        int messages = 0;
        QString text;
        // The answer has to be in place before the press, because the message box holds up the
        // press until it is closed. Every dialog is counted, whatever its type, before the cast.
        testsupport::ModalAnswer answer([&](QWidget* dialog) {
            ++messages;
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        b.s().sightPrint->press();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(text.toStdString(), row.message);
        EXPECT_EQ(answer.title(), QStringLiteral("Sight"));
        EXPECT_LE(b.page().documentsEnded(), 1);
    }
}

TEST(SightPrint, PreviewShowsOnePageAndPrintsNothing)
{
    PrintBench b(3);
    // Stays at -1 if the dialog holds no preview widget, which then fails differently from an
    // empty preview.
    int pages = -1;
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
        auto* d = qobject_cast<QPrintPreviewDialog*>(dialog);
        // A failed ASSERT returns from this lambda only, and the test body goes on.
        ASSERT_NE(d, nullptr);
        if (auto* preview = d->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        d->reject();
    });
    b.sight->printPreview();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(pages, 1) << "one copy of the form";
    // The recorder would have answered three copies, but the preview never asks it.
    EXPECT_EQ(b.output->asked, 0);
    EXPECT_EQ(b.page().documentsEnded(), 0);
}

} // namespace
