// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop shell round the quiz's designed windows: zoom at each step, resizing,
// the context menu of each window's actions, and a tooltip on every control that names
// no answer.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include "windowcases.h"
#include "support/tooltipcheck.h"
#include "suite/actionmenu.h"
#include "suite/helpwindow.h"
#include "suite/zoomsteps.h"
#include "terms/questionfiles.h"
#include "tallowin/elementtable.h"
#include "platform/controls/togglebutton.h"
#include "platform/picturebox.h"
#include "platform/surface/imagesurface.h"
#include "support/zoomcheck.h"

using namespace quiztest;

namespace {

// Opens the quiz's designed windows, each in a fresh CaseWindow, and compares what they do with
// the windowCases() row they were built from. A fresh CaseWindow means that the zoom, the log and
// the count of program ends start anew, which the exact counts below rely on. The zoom tests
// measure the window as it opens and work out the expected sizes from that. The menu tests show
// the window first, open its context menu through suite::openActionMenu and click the entries, and
// ranIn reads the result from the window, the log or a button's clicks.
TEST(WindowShell, EveryZoomStepScalesTheControlsAndTheirFonts)
{
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        // Must be read before the first step: expected sizes come from this one, not from the step
        // before, so rounding that piled up would show.
        const QSize designed = w.window->size();
        const QWidget* control = w.window->findChild<QWidget*>(QLatin1String(c.control));
        // ASSERT leaves the whole test, not just this window's pass, so the windows after a
        // failing one are not tried.
        ASSERT_NE(control, nullptr) << c.form;
        const double designedPoints = control->font().pointSizeF();
        for (const int step : {100, 125, 150, 175, 200, 250, 300}) {
            w.zoom()->setZoomPercent(step);
            const double z = step / 100.0;
            EXPECT_EQ(w.zoom()->zoomPercent(), step) << c.form;
            // One pixel of tolerance covers rounding either way: a width of 333 at 125 % is
            // 416.25, so 416 and 417 both pass.
            EXPECT_NEAR(w.window->width(), designed.width() * z, 1.0) << c.form << " " << step;
            EXPECT_NEAR(w.window->height(), designed.height() * z, 1.0) << c.form << " " << step;
            testsupport::expectPlacedAtZoom(*control, c.twips, designedPoints, z,
                                            std::string(c.form) + " " + c.control + " at " + std::to_string(step));
        }
        // Qt gives -1 here for a font set in pixels, so this also shows that the font is sized in
        // points, which the zoom comparison above takes for granted.
        EXPECT_DOUBLE_EQ(designedPoints, 8.25) << c.form;
    }
}

TEST(WindowShell, TheZoomActionsStepAndResizingPicksTheLargestStepThatFits)
{
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        const QSize designed = w.window->size();
        auto* in = w.window->findChild<QAction*>(QStringLiteral("actionZoomIn"));
        auto* out = w.window->findChild<QAction*>(QStringLiteral("actionZoomOut"));
        auto* reset = w.window->findChild<QAction*>(QStringLiteral("actionZoomReset"));
        ASSERT_TRUE(in && out && reset) << c.form;
        // From 100 % two steps in go by 125 to 150; one step out then gives 125, not 100.
        in->trigger();
        in->trigger();
        EXPECT_EQ(w.zoom()->zoomPercent(), 150) << c.form;
        out->trigger();
        EXPECT_EQ(w.zoom()->zoomPercent(), 125) << c.form;
        reset->trigger();
        EXPECT_EQ(w.zoom()->zoomPercent(), 100) << c.form;

        // Qt holds back the resize event of a hidden window until it is shown, so the drags need a
        // visible one.
        w.window->show();
        for (const auto& d : testsupport::kResizeDrags) {
            // The factors apply to the designed size, though the drags follow one another on the
            // same window: a drag starts from the size and zoom the last one left.
            w.window->resize(int(designed.width() * d.widthTimes), int(designed.height() * d.heightTimes));
            QApplication::processEvents();
            EXPECT_EQ(w.zoom()->zoomPercent(), d.step) << c.form << " " << d.widthTimes << " x " << d.heightTimes;
        }
        // Never below the design.
        w.window->resize(designed.width() / 2, designed.height() / 3);
        QApplication::processEvents();
        // The request was half the width and a third of the height; both sides must stop at the
        // design, and the zoom must come back to 100 % whatever the last drag left.
        EXPECT_GE(w.window->width(), designed.width()) << c.form;
        EXPECT_GE(w.window->height(), designed.height()) << c.form;
        EXPECT_EQ(w.zoom()->zoomPercent(), 100) << c.form;
        w.window->hide();
    }
}

// The meridian picture drawn on its own at a zoom: what the window's picture must be.
QImage freshPicture(const tallowin::MeridianDiagramQuiz& q, double ratio)
{
    // Only the font is borrowed from the window's box; the pixels are drawn anew.
    const platform::PictureBox* box = q.controls().diagramBox;
    platform::ImageSurface fresh(295, 289);   // the box's logical pixels, 4425 x 4335 twips
    // The ratio and the font have to be set before the drawing. The logical size stays 295 x 289
    // while the image grows: a ratio of 2 gives 590 x 578 pixels.
    fresh.setPixelRatio(ratio);
    fresh.setFont(box->surface().font());
    tallowin::drawMeridianPicture(fresh, q.picture());
    return fresh.image();
}

TEST(WindowShell, TheMeridianPictureAtAZoomIsAFreshDrawingAtThatSize)
{
    CaseWindow w(windowCases()[3]);
    // static_cast checks nothing, so entry 3 of windowCases() has to remain the meridian diagram.
    auto& q = static_cast<tallowin::MeridianDiagramQuiz&>(*w.window);
    const platform::PictureBox* box = q.controls().diagramBox;
    // The steps go up and down on purpose: a picture scaled from the one before would differ from
    // a fresh drawing, above all at 100 after 300.
    for (const int step : {200, 150, 300, 100}) {
        w.zoom()->setZoomPercent(step);
        const double z = step / 100.0;
        const QImage shown = box->image();
        const QImage fresh = freshPicture(q, z);
        // lround takes halves away from zero: at 150 % the sides are 442.5 and 433.5, so 443 x 434
        // is expected.
        EXPECT_EQ(shown.size(), QSize(int(std::lround(295 * z)), int(std::lround(289 * z)))) << step;
        ASSERT_EQ(shown.size(), fresh.size()) << step;
        // QImage's comparison also looks at the format, so both are brought to RGB32 to compare
        // colours alone.
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32))
            << "the picture at " << step << " % is not a fresh drawing";
    }
    // At 200 % it is no enlargement of the 100 % picture: a 2 x 2 block of the
    // enlargement is one colour, the fresh drawing's lines are finer somewhere.
    const QImage small = freshPicture(q, 1.0);
    // Plain scaling repeats pixels without smoothing. The result is 590 x 578, the size of the
    // picture at 200 %, so the inequality below can only come from the pixels.
    const QImage enlarged = small.scaled(small.size() * 2).convertToFormat(QImage::Format_RGB32);
    w.zoom()->setZoomPercent(200);
    EXPECT_FALSE(box->image().convertToFormat(QImage::Format_RGB32) == enlarged);
}

TEST(WindowShell, EachContextMenuListsTheWindowsActionsWithTheirShortcuts)
{
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        w.window->show();
        QMenu* menu = suite::openActionMenu(w.window.get(), w.window->mapToGlobal(QPoint(2, 2)));
        QStringList names;
        for (QAction* a : menu->actions()) {
            names << a->objectName();
            if (a->objectName() != QLatin1String("actionAbout")) {
                EXPECT_FALSE(a->shortcut().isEmpty()) << c.form << " " << a->objectName().toStdString();
            }
        }
        QStringList expected;
        for (const char* a : c.actions)
            expected << QString::fromLatin1(a);
        // Whole lists are compared, so the order counts and a missing, extra or doubled entry
        // fails.
        EXPECT_EQ(names, expected) << c.form;
        menu->close();
        // The form itself and a label open it; the text boxes and the picture keep theirs.
        EXPECT_TRUE(suite::opensActionMenu(w.window.get())) << c.form;
        w.window->hide();
    }
}

// What running one action did, seen from outside the action.
bool ranIn(CaseWindow& w, QAction* a, QAbstractButton* button, int clicks)
{
    const QString name = a->objectName();
    if (name == QLatin1String("actionGuide"))
        return suite::helpWindowOf(*w.window) && suite::helpWindowOf(*w.window)->isVisible();
    // The log keeps its captions for the life of the CaseWindow, so this proves the action only
    // while About is run once per window. The wait keeps events running until the box has been
    // answered.
    if (name == QLatin1String("actionAbout")) {
        // The box is a message box: the driver answers it and logs its caption.
        return QTest::qWaitFor([&] { return !w.t.log.captions.filter(QStringLiteral("About")).isEmpty(); }, 5000);
    }
    // Ctrl+W closes the window; Ctrl+Q ends the program, from a quiz too.
    if (name == QLatin1String("actionClose"))
        return !w.window->isVisible();
    // At least one, not exactly one: in the menu window Close has already ended the program once
    // when Quit runs.
    if (name == QLatin1String("actionQuit"))
        return w.t.ends >= 1;
    // These percentages lean on the order of the actions: In from 100 gives 125, and Out from 125
    // gives 100.
    if (name == QLatin1String("actionZoomIn"))
        return w.zoom()->zoomPercent() == 125;
    if (name == QLatin1String("actionZoomOut") || name == QLatin1String("actionZoomReset"))
        return w.zoom()->zoomPercent() == 100;
    // What is left are the commands with a button. With no matching button the answer is false,
    // and a button clicked twice fails too.
    return button && clicks == 1;
}

TEST(WindowShell, EachEntryOfTheContextMenuRunsItsAction)
{
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        w.window->show();
        const QStringList names = [&] {
            QStringList n;
            for (const char* a : c.actions)
                n << QString::fromLatin1(a);
            // Close and Quit last: they close the window.
            n.move(n.indexOf(QStringLiteral("actionClose")), n.size() - 1);
            // Moved second, so Quit ends up after Close: Close, Quit, Right becomes Quit, Right,
            // Close and then Right, Close, Quit. Both names must be in the list, as indexOf gives
            // -1 for a missing one and move() needs a valid index.
            n.move(n.indexOf(QStringLiteral("actionQuit")), n.size() - 1);
            return n;
        }();
        for (const QString& name : names) {
            // Choosing an entry closes the menu, so it is opened again for the next name.
            QMenu* menu = suite::openActionMenu(w.window.get(), w.window->mapToGlobal(QPoint(2, 2)));
            QAction* a = nullptr;
            for (QAction* m : menu->actions())
                a = m->objectName() == name ? m : a;
            ASSERT_NE(a, nullptr) << c.form << " " << name.toStdString();
            // A command's button is the one whose tooltip is the action's.
            QAbstractButton* button = nullptr;
            // The empty tooltip has to be ruled out because any string starts with an empty one. A
            // prefix is enough, so a button's tip may go on after the action's text. If several
            // buttons match, the last wins.
            for (QAbstractButton* b : w.window->findChildren<QAbstractButton*>())
                button = b->toolTip().startsWith(a->toolTip()) && !a->toolTip().isEmpty() && !name.startsWith(QLatin1String("actionZoom")) ? b : button;
            int clicks = 0;
            if (button)
                QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
            // The spy and the click counter must be in place before the click, or they would miss
            // it.
            QSignalSpy triggered(a, &QAction::triggered);
            // A real click on the entry, not trigger(), so the menu itself must pass it on.
            // actionGeometry is in the menu's own coordinates, as mouseClick expects.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            QApplication::processEvents();
            EXPECT_EQ(triggered.count(), 1) << c.form << " " << name.toStdString();
            EXPECT_TRUE(ranIn(w, a, button, clicks)) << c.form << " " << name.toStdString();
            // The counter's lambda refers to clicks, which ends with this pass, so it must be off
            // the button before then.
            if (button)
                QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        }
        // The std::string makes this a comparison of text; two char pointers would compare
        // addresses.
        if (c.form == std::string("Form4")) {
            // Closing the menu ends the program, and so does Quit after it.
            EXPECT_EQ(w.t.ends, 2);
        } else {
            EXPECT_TRUE(static_cast<tallowin::QuizWindow&>(*w.window).isClosed()) << c.form;
            EXPECT_EQ(w.t.ends, 1) << c.form;
        }
    }
}

// The answers a tip must not give: q2.txt's letters and the element names, as words.
std::vector<QRegularExpression> answerWords(TestProgram& t)
{
    std::vector<QRegularExpression> words;
    // Point letters are matched with their case: ignoring it, a point A would be found in "a point
    // of the drawing".
    const auto add = [&](const QString& word, bool anyCase) {
        // The apostrophe counts as part of a word, so Q is not found in Q', and N is not found in
        // Next. A plain word boundary would split Q' after the Q.
        words.emplace_back(QStringLiteral("(?<![\\w'])") + QRegularExpression::escape(word) + QStringLiteral("(?![\\w'])"),
                           anyCase ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
    };
    auto read = terms::readDiagramTable(t.program->dataFile(QStringLiteral("q2.txt")));
    const auto* table = std::get_if<terms::DiagramTable>(&read);
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the if below keeps the null pointer from being read.
    EXPECT_NE(table, nullptr);
    if (table) {
        // Without this a nearly empty table would let the tips pass with hardly a word to look
        // for.
        EXPECT_GT(table->answer.size(), 10);
        // An answer may name several points: "Z, Pn" is split at the comma and trimmed to Z and
        // Pn, each looked for alone.
        for (const QString& answer : table->answer)
            for (const QString& point : answer.split(QLatin1Char(','), Qt::SkipEmptyParts))
                add(point.trimmed(), false);
    }
    for (const tallowin::HorizonElement& e : tallowin::elementTable())
        add(QString::fromLatin1(e.name), true);
    return words;
}

TEST(WindowShell, EveryControlHasATipAndNoTipNamesAnAnswer)
{
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        EXPECT_EQ(testsupport::controlsWithoutToolTip(w.window.get()), QStringList()) << c.form;
        const std::vector<QRegularExpression> answers = answerWords(w.t);
        QStringList tips;
        for (const QWidget* child : w.window->findChildren<QWidget*>())
            if (!child->toolTip().isEmpty())
                tips << child->toolTip();
        for (const QAction* a : w.window->actions())
            tips << a->toolTip();
        // The shortcut written after a tip is a key, not a word of the tip.
        static const QRegularExpression shortcut(QStringLiteral("\\s*\\([^()]*\\)$"));
        for (const QString& shown : tips) {
            // Without this the N of a closing "(Alt+N)" would count as naming a point N. The copy
            // is needed because remove() changes the string it is called on.
            const QString tip = QString(shown).remove(shortcut);
            for (const QRegularExpression& answer : answers) {
                EXPECT_FALSE(answer.match(tip).hasMatch())
                    << c.form << ": \"" << tip.toStdString() << "\" names " << answer.pattern().toStdString();
            }
        }
    }
}

TEST(WindowShell, ThePictureButtonsTipsAreNeutral)
{
    CaseWindow horizons(windowCases()[2]);
    CaseWindow meridian(windowCases()[3]);
    const auto tipsOf = [](const QWidget& w) {
        QStringList tips;
        for (const auto* b : w.findChildren<platform::ToggleButton*>())
            tips << b->toolTip();
        // Buttons that share one tip collapse to a single entry, so one differing tip, or no
        // buttons at all, makes the comparisons below fail.
        tips.removeDuplicates();
        return tips;
    };
    EXPECT_EQ(tipsOf(*horizons.window), QStringList{QStringLiteral("an element of the drawing")});
    EXPECT_EQ(tipsOf(*meridian.window), QStringList{QStringLiteral("a point of the drawing")});
}

} // namespace
