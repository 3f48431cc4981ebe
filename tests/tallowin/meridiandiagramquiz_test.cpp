// SPDX-License-Identifier: GPL-3.0-or-later
// The meridian diagram quiz: answer texts and their checks as tables, the pick
// buttons and the answer field, Show Me, a whole drill, and the picture.
#include <gtest/gtest.h>
#include "quiztest.h"
#include "support/pixels.h"
#include "tallowin/diagramanswer.h"
#include "tallowin/meridiandiagramquiz.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/surface/imagesurface.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"

using namespace quiztest;
using namespace tallowin;

namespace {

// Fields count from 1. Spaces around a field are trimmed, so field 3 of "  Pn ,Z,  M " is "M".
// Number 0, a number past the last comma and a field with nothing in it give the same empty text,
// so a caller cannot tell them apart.
TEST(DiagramAnswer, CommaFields)
{
    const struct {
        const char* text;
        int n;
        const char* field;
    } rows[] = {
        {"Z, M", 1, "Z"}, {"Z, M", 2, "M"}, {"Z, M", 3, ""}, {"Z,", 2, ""}, {"", 1, ""},
        {"  Pn ,Z,  M ", 3, "M"}, {",Z", 1, ""}, {",Z", 2, "Z"}, {"Z", 0, ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(commaField(QString::fromLatin1(r.text), r.n).toStdString(), r.field) << r.text << " " << r.n;
}

// Adding puts the tag last, after ", ". Removing compares whole fields with case, drops repeats as
// well and joins the rest again with ", ": "Z, M, Z" without "Z" is "M", while "na, Na" without
// "Na" keeps "na".
TEST(DiagramAnswer, PointsAddedAndRemoved)
{
    const struct {
        const char* text;
        const char* tag;
        bool pressed;
        const char* after;
    } rows[] = {
        {"", "Z", true, "Z"},
        {"Z", "M", true, "Z, M"},
        {"Z, M", "Z", false, "M"},
        {"Z, M, Z", "Z", false, "M"},
        {"Pn,Z ,  M", "Z", false, "Pn, M"},
        {"Z, , M", "Q", false, "Z"},   // dropped after the first empty field
        {"na, Na", "Na", false, "na"},
        {"Q'", "Q'", false, ""},
    };
    for (const auto& r : rows) {
        const QString text = QString::fromLatin1(r.text), tag = QString::fromLatin1(r.tag);
        // The pressed column stands for the state a pick button has just taken, which decides
        // between adding and removing.
        const QString after = r.pressed ? withPointAdded(text, tag) : withPointRemoved(text, tag);
        EXPECT_EQ(after.toStdString(), r.after) << r.text << " / " << r.tag;
    }
}

// The number of points sets how strict the order is. Two points may come either way round. Three
// may be reversed as a whole, so "Pn, Z, M" takes "M, Z, Pn" but not "Z, Pn, M", which moves the
// middle point. Four must come in the order given. A trailing comma adds no point, and an empty
// answer is matched by blank text.
TEST(DiagramAnswer, Checks)
{
    const struct {
        const char* answer;
        const char* user;
        bool right;
    } rows[] = {
        {"Z", "Z", true},          {"Z", " Z ", true},         {"Z", "Z, M", false},
        {"Z", "z", false},         {"Na", "na", false},        {"Na", "NA", false},
        {"Z, M", "Z, M", true},    {"Z, M", "M,Z", true},      {"Z, M", "Z", false},
        {"Z, M", "Z, M, Q", false}, {"Z, M", "Z, M,", true},   {"Z, M", "Z, Q", false},
        {"Pn, Z, M", "Pn, Z, M", true}, {"Pn, Z, M", "M, Z, Pn", true}, {"Pn, Z, M", "Z, Pn, M", false},
        {"Pn, Z, M", "Pn, Z", false},   {"Pn, Z, M", "Pn, Z, M, Q", false},
        {"", "", true},            {"", "  ", true},           {"", "Z", false},
        {"Q, Z, M, A", "Q, Z, M, A", true}, {"Q, Z, M, A", "A, M, Z, Q", false}, {"Q, Z, M, A", "Q, Z, M", false},
    };
    for (const auto& r : rows) {
        // The stored answer is split into points first, but the typed text goes in raw, so
        // answerMatches itself must cope with its spaces and commas.
        EXPECT_EQ(answerMatches(answerPoints(QString::fromLatin1(r.answer)), QString::fromLatin1(r.user)), r.right)
            << "answer " << r.answer << ", typed " << r.user;
    }
}

// Three records of a quoted question and a quoted answer. The tests choose them by list index: 0
// wants "Z", 1 wants "Q, Z" and 2 wants "Z, O, Q", which needs the hidden O button.
const char* const twoQuestions = "\"Point: the zenith\",\"Z\"\r\n\"Arc: latitude\",\"Q, Z\"\r\n\"Angle at centre O\",\"Z, O, Q\"\r\n";

// A loaded quiz over a folder of its own. The constructor's order counts: the questions must be on
// disk before load() reads them, and the driver must be polling before a message box can open,
// since a modal box holds up the test until it is answered.
struct Quiz {
    explicit Quiz(const char* questions = twoQuestions)
    {
        dir.write("q2.txt", questions);
        t = std::make_unique<TestProgram>(dir.path());
        driver = std::make_unique<ModalDriver>(t->log);
        form = std::make_unique<MeridianDiagramQuiz>(*t->program);
        // Only stored here, because a fatal gtest assertion cannot be used in a constructor. A
        // test that depends on it asserts it itself.
        loaded = form->load();
    }
    const MeridianDiagramQuizControls& ui() const { return form->controls(); }
    // Finds a button by its exact tag, so "N" and "Na" stay apart. The result is null for an
    // unknown tag, and the tests use it unchecked, so they must pass a tag that exists.
    platform::ToggleButton* pick(const char* tag) const
    {
        platform::ToggleButton* found = nullptr;
        ui().pick.forEach([&](int, platform::ToggleButton* b) {
            if (b->tag() == QLatin1String(tag))
                found = b;
        });
        return found;
    }
    QString text() const { return ui().myAnswer->text(); }
    // Members are destroyed in reverse order: the form goes before the program it was built on,
    // the driver before the log it writes to, and the folder last. Keep the declarations in this
    // order.
    Folder dir;
    std::unique_ptr<TestProgram> t;
    std::unique_ptr<ModalDriver> driver;   // answers the messages
    std::unique_ptr<MeridianDiagramQuiz> form;
    bool loaded = false;
};

TEST(MeridianDiagramQuiz, AfterLoading)
{
    Quiz q;
    ASSERT_TRUE(q.loaded);
    EXPECT_EQ(q.form->windowTitle(), QStringLiteral("Meridian Diagram"));
    EXPECT_EQ(q.ui().question->listCount(), 3);
    // Which question comes up is left open; -1 would mean that none is selected.
    EXPECT_NE(q.ui().question->listIndex(), -1);
    EXPECT_EQ(q.text(), QString());
    EXPECT_EQ(q.ui().tally->caption(), QString());
    // The eleven points that the picture test looks up, and O.
    EXPECT_EQ(q.ui().pick.count(), 12);
    EXPECT_TRUE(q.pick("O")->isHidden());
}

TEST(MeridianDiagramQuiz, PickButtonsWriteTheirLetters)
{
    Quiz q;
    // Setting the value is enough to run the button's handler, so no mouse click is needed. The
    // letters appear in the order of pressing.
    q.pick("Z")->setValue(true);
    q.pick("M")->setValue(true);
    EXPECT_EQ(q.text(), QStringLiteral("Z, M"));
    q.pick("Z")->setValue(false);
    EXPECT_EQ(q.text(), QStringLiteral("M"));
    // Typed points stay; a released button takes only its own letters away.
    q.ui().myAnswer->setText(QStringLiteral("M, Pn"));
    q.pick("Q'")->setValue(true);
    EXPECT_EQ(q.text(), QStringLiteral("M, Pn, Q'"));
    // M has been down since the start of the test, so this is a real release, and it takes out the
    // M that was typed by hand.
    q.pick("M")->setValue(false);
    EXPECT_EQ(q.text(), QStringLiteral("Pn, Q'"));
}

// The buttons are pressed as Z, then Q, giving "Z, Q" against the stored "Q, Z". This passes
// because two points may come in either order.
TEST(MeridianDiagramQuiz, ARightAnswerReleasesTheButtonsAndKeepsTheQuestion)
{
    Quiz q;
    q.ui().question->setListIndex(1);
    q.pick("Z")->setValue(true);
    q.pick("Q")->setValue(true);
    q.ui().checkButton->press();
    EXPECT_EQ(q.form->drill().correctTotal, 1);
    EXPECT_EQ(q.text(), QString());
    EXPECT_FALSE(q.pick("Z")->value());
    EXPECT_EQ(q.ui().question->listIndex(), 1);
    // The whole log is compared, so a message box after a right answer would fail here too.
    EXPECT_EQ(q.t->log.events, (QStringList{"sound applaus.wav"}));
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  1  Incorrect =  0"));
}

TEST(MeridianDiagramQuiz, AWrongAnswerLeavesTheButtonsAndTheText)
{
    Quiz q;
    q.ui().question->setListIndex(0);
    q.pick("Na")->setValue(true);
    // Set after loading, so that no draw made there can use it up. The check gets 0.9, which
    // selects the "Too bad" reply; the whole drill below gets "Sorry" with 0.3.
    q.t->random->script = {0.9f};
    q.ui().checkButton->press();
    EXPECT_EQ(q.t->log.events, (QStringList{"sound toobad.wav", "message Too bad"}));
    EXPECT_TRUE(q.pick("Na")->value());
    EXPECT_EQ(q.text(), QStringLiteral("Na"));
}

TEST(MeridianDiagramQuiz, ShowMeWritesTheAnswerEvenWithTheHiddenCentre)
{
    Quiz q;
    q.ui().question->setListIndex(2);
    q.pick("M")->setValue(true);
    q.ui().showMeButton->press();
    EXPECT_EQ(q.text(), QStringLiteral("Z, O, Q"));
    // A hidden button can still be pressed by code and still writes its letters. M, which is not
    // in the answer, is released and its text goes with it.
    EXPECT_TRUE(q.pick("O")->value());
    EXPECT_FALSE(q.pick("M")->value());
    EXPECT_EQ(q.form->drill().correctTotal, 0);
    // Typed text that is not a pressed button's stays in front, and makes the check wrong.
    q.ui().myAnswer->setText(QStringLiteral("S"));
    // Z, O and Q are still pressed here although their letters were overwritten, yet Show Me must
    // write them again after the S.
    q.ui().showMeButton->press();
    EXPECT_EQ(q.text(), QStringLiteral("S, Z, O, Q"));
}

// Built by hand instead of with Quiz, because the program's setting must be in place before the
// form is constructed. The setting goes both ways: the form starts from it, and unticking the box
// writes it back at once.
TEST(MeridianDiagramQuiz, SoundOffCarriesTheProgramsSetting)
{
    Folder dir;
    dir.write("q2.txt", twoQuestions);
    TestProgram t(dir.path());
    t.program->soundOff = true;
    MeridianDiagramQuiz form(*t.program);
    ASSERT_TRUE(form.load());
    EXPECT_TRUE(form.controls().soundOff->isTicked());
    form.controls().soundOff->setValue(platform::CheckValue::Unchecked);
    EXPECT_FALSE(t.program->soundOff);
}

TEST(MeridianDiagramQuiz, WholeDrillEndsWithWellDoneAndCloses)
{
    Quiz q;
    // With no script, each draw gives 0.3, so the replies do not depend on how many draws the
    // drill makes.
    q.t->random->after = 0.3f;
    int checks = 0;
    // A wrong answer first, then Show Me and Check on each question.
    q.ui().myAnswer->setText(QStringLiteral("S, Ps"));
    q.ui().checkButton->press();
    // Show Me keeps typed points that belong to no pressed button, so a leftover "S, Ps" would
    // make the next check wrong.
    q.ui().myAnswer->setText(QString());
    // The limit of 10 ends the loop if the form never closes; the count below then fails instead
    // of the test hanging.
    while (!q.form->isClosed() && checks < 10) {
        q.ui().showMeButton->press();
        q.ui().checkButton->press();
        ++checks;
        if (!q.form->isClosed())
            q.ui().nextButton->press();
    }
    // One right check for each of the three questions: the wrong answer at the start adds no extra
    // round.
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(q.form->isClosed());
    EXPECT_EQ(q.t->log.events, (QStringList{"sound Sorry.wav", "message Sorry", "sound applaus.wav", "sound applaus.wav",
                                            "sound applaus.wav", "sound welldone.wav",
                                            "message Well done, you got all of them!"}));
}

TEST(MeridianDiagramQuiz, AFileWithAnUnfinishedRecordClosesWithItsNumber)
{
    Folder dir;
    // The second record has a question but no answer. Records are counted from 1 in the message.
    dir.write("q2.txt", "\"Point: the zenith\",\"Z\"\r\n\"Point: the nadir\"\r\n");
    TestProgram t(dir.path());
    MeridianDiagramQuiz form(*t.program);
    ModalDriver driver(t.log);
    EXPECT_FALSE(form.load());
    ASSERT_EQ(t.log.messages().size(), 1);
    EXPECT_TRUE(t.log.messages()[0].contains(QStringLiteral("q2.txt ends inside record 2")));
}

// ---- the picture -------------------------------------------------------------------

QRectF buttonRect(const platform::ToggleButton* b)
{
    // The conversion also changes the edges: QRect::right() is left + width - 1, while
    // QRectF::right() is left + width, which the distances below rely on.
    return QRectF(b->geometry());   // pixels of Picture1, 15 twips each
}

TEST(MeridianDiagramQuizPicture, EveryLetteredPointLiesAtItsButton)
{
    Quiz q;
    const QImage& img = q.ui().diagramBox->image();
    // Image pixels for each logical pixel of the box. An image 590 wide in a box of 295 would give
    // 2, so positions are multiplied by this before the image is read.
    const double sx = img.width() / double(q.ui().diagramBox->width());
    const double sy = img.height() / double(q.ui().diagramBox->height());
    for (const char* tag : {"Z", "Na", "N", "S", "Pn", "Ps", "Q", "Q'", "M", "A", "B"}) {
        const QPointF tw = *diagramPoint(q.form->picture(), QString::fromLatin1(tag));
        const QPointF px(tw.x() / 15.0, tw.y() / 15.0);
        const QRectF button = buttonRect(q.pick(tag));
        // Within 9 pixels of the button: on it or at its edge.
        const double dx = std::max({button.left() - px.x(), 0.0, px.x() - button.right()});
        // Each of dx and dy is 0 while the point lies within the button's span on that axis.
        // Offsets of 6 and 6 give about 8.5 and pass; 7 and 7 give about 9.9 and fail.
        const double dy = std::max({button.top() - px.y(), 0.0, px.y() - button.bottom()});
        EXPECT_LE(std::hypot(dx, dy), 9.0) << tag;
        // Lines are drawn through it: black pixels at the point.
        EXPECT_TRUE(pixeltest::nearPixel(img, QPointF(px.x() * sx, px.y() * sy), 1.5 * sx, pixeltest::isBlack))
            << tag;
    }
}

TEST(MeridianDiagramQuizPicture, EveryLetterStandsBesideItsButtonAndUnderNone)
{
    Quiz q;
    const platform::DrawingSurface& s = q.ui().diagramBox->surface();
    const QImage& img = q.ui().diagramBox->image();
    const double sx = img.width() / double(q.ui().diagramBox->width());
    const double sy = img.height() / double(q.ui().diagramBox->height());
    // Checked first, so that an empty or shortened table cannot let the loop pass without testing
    // the letters.
    ASSERT_EQ(pointLetters().size(), 9u);
    for (const PointLetter& l : pointLetters()) {
        const QString text = QString::fromLatin1(l.text);
        // The table holds twips, and the size is measured with the surface's own font, so a change
        // of font can move a letter's box onto a button.
        const QRectF box(l.left / 15.0, l.top / 15.0, s.textWidth(text) / 15.0, s.textHeight(text) / 15.0);
        EXPECT_TRUE(QRectF(0, 0, q.ui().diagramBox->width(), q.ui().diagramBox->height()).contains(box)) << l.text;
        q.ui().pick.forEach([&](int, platform::ToggleButton* b) {
            if (!b->isHidden()) {
                EXPECT_FALSE(box.intersects(buttonRect(b))) << l.text << " under " << b->tag().toStdString();
            }
        });
        const QRectF own = buttonRect(q.pick(l.text));
        // The gap between two rectangles on one axis, 0 where they overlap: a box ending at 90
        // beside a button starting at 98 gives 8.
        const double dx = std::max({own.left() - box.right(), 0.0, box.left() - own.right()});
        const double dy = std::max({own.top() - box.bottom(), 0.0, box.top() - own.bottom()});
        EXPECT_LE(std::hypot(dx, dy), 12.0) << l.text << " far from its button";
        // The letter is drawn: black pixels inside its box.
        int inked = 0;
        for (int y = int(box.top() * sy); y < int(box.bottom() * sy); ++y)
            for (int x = int(box.left() * sx); x < int(box.right() * sx); ++x)
                inked += pixeltest::isBlack(pixeltest::pixelAt(img, x, y)) ? 1 : 0;
        // Ink alone could come from a line of the figure; NoLineOfTheFigureCrossesALetter rules
        // that out.
        EXPECT_GT(inked, 5) << l.text;
    }
}

// The pixels of the figure alone, at the picture box's size: what the letters must
// stand clear of.
QImage figureOnly(const Quiz& q)
{
    platform::ImageSurface figure(q.ui().diagramBox->width(), q.ui().diagramBox->height());
    // The same font as the quiz's surface, so that whatever the figure draws with it matches the
    // real picture.
    figure.setFont(q.ui().diagramBox->surface().font());
    drawMeridianFigure(figure, q.form->picture());
    return figure.image();
}

// The image pixels that a box of the picture's logical pixels touches.
QRect touchedPixels(const QRectF& box, double sx, double sy)
{
    // Rounds outwards, so a partly covered pixel counts. QRect includes both corners, hence the -
    // 1: at scale 1, a box from 10.2 to 14.5 covers pixels 10 to 14.
    return QRect(QPoint(int(std::floor(box.left() * sx)), int(std::floor(box.top() * sy))),
                 QPoint(int(std::ceil(box.right() * sx)) - 1, int(std::ceil(box.bottom() * sy)) - 1));
}

TEST(MeridianDiagramQuizPicture, NoLineOfTheFigureCrossesALetter)
{
    Quiz q;
    const platform::DrawingSurface& s = q.ui().diagramBox->surface();
    const QImage figure = figureOnly(q);
    const double sx = figure.width() / double(q.ui().diagramBox->width());
    const double sy = figure.height() / double(q.ui().diagramBox->height());
    // The figure is there to be crossed: its rim, ticks and lines are inked.
    int figureInk = 0;
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            figureInk += pixeltest::isWhite(pixeltest::pixelAt(figure, x, y)) ? 0 : 1;
    // Without this, a blank figure would pass, as nothing would cross the letters.
    ASSERT_GT(figureInk, 2000);
    for (const PointLetter& l : pointLetters()) {
        const QString text = QString::fromLatin1(l.text);
        const QRectF box(l.left / 15.0, l.top / 15.0, s.textWidth(text) / 15.0, s.textHeight(text) / 15.0);
        const QRect pixels = touchedPixels(box, sx, sy);
        // Collects the positions instead of stopping at the first, so a failure shows where the
        // line runs. Anything not white counts, including the grey edge of a smoothed line.
        QStringList crossed;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (!pixeltest::isWhite(pixeltest::pixelAt(figure, x, y)))
                    crossed << QStringLiteral("(%1, %2)").arg(x).arg(y);
        EXPECT_TRUE(crossed.isEmpty()) << l.text << " is crossed at " << crossed.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(MeridianDiagramQuizPicture, BlackOnWhiteAtThePictureBoxSize)
{
    Quiz q;
    const QImage& img = q.ui().diagramBox->image();
    // Logical pixels, not image pixels; the loops below take their limits from the image, which
    // may be larger.
    EXPECT_EQ(q.ui().diagramBox->width(), 295);
    EXPECT_EQ(q.ui().diagramBox->height(), 289);
    int other = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const pixeltest::Rgb c = pixeltest::pixelAt(img, x, y);
            // Black, white or the grey of smoothed black edges.
            if (!(c.r == c.g && c.g == c.b))
                ++other;
        }
    EXPECT_EQ(other, 0);
}

} // namespace
