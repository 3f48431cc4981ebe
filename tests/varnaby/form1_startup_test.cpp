// SPDX-License-Identifier: GPL-3.0-or-later
// The window after start-up: its controls, the start values, the TEST switch, the mid
// box filter and the symbol menu.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "support/modalanswer.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/popupmenu.h"
#include "platform/controls/shapecontrol.h"

using namespace varnabytest;

// Each row is looked up by object name, so a renamed control fails its row at ASSERT_NE. That also
// ends the test, and the rows after it are not checked until the name is put right.
TEST(Form1Startup, EveryControlWithItsNameAndStartText)
{
    Window w;
    EXPECT_EQ(w.f().objectName(), "Form1");
    EXPECT_EQ(w.f().windowTitle(), "Varnaby");
    struct Case {
        const char* name;
        const char* text;   // caption or text at start; nullptr: not checked
    };
    const Case cases[] = {
        {"pic", nullptr},           {"RefHilite", nullptr},     {"lblRefPoint", ""},
        {"Line1", nullptr},         {"Frame3D5", ""},           {"Frame3D1", "Mid Lat"},
        {"Lat_0", "38"},            {"Lat_1", "0"},             {"latNam", "N"},
        {"Frame3D2", "Mid Lon"},    {"Lon_0", "122"},           {"Lon_1", "0"},
        {"lonNam", "W"},            {"List1", nullptr},         {"Command1", "Clear"},
        {"cDelete", "Delete Item"}, {"cRef", "REF"},            {"Position", "Position"},
        {"Label1", "L"},            {"Label2", "Lo"},           {"posLat_0", "Deg"},
        {"posLat_1", "Min"},        {"posLatNam", "N"},         {"posLon_0", "Deg"},
        {"posLon_1", "Min"},        {"posLonNam", "W"},         {"symPick", "Symbol"},
        {"Image1_0", nullptr},      {"Image1_5", nullptr},      {"plotPosition_0", "Plot"},
        {"Frame3D3", "Plotting"},   {"intercept", "a"},         {"intDirection", "A"},
        {"azimuth", "Zn"},          {"PlotIntercept", "Intercept"}, {"PlotVector", "Vector"},
        {"cMoveTo", "Move To"},     {"Frame3D4", "Cursor"},     {"readout", ""},
        {"Frame3D6", ""},           {"cSave", "Save"},          {"cLoad", "Load"},
        {"printThePlot", "Print"},  {"Command2", "Quit"},       {"cTest", "Test(0)"},
        {"ShowRef", "Show Reference"},
    };
    for (const Case& c : cases) {
        QObject* o = w.f().findChild<QObject*>(c.name);
        ASSERT_NE(o, nullptr) << c.name;
        // An empty string in the table is still compared, so lblRefPoint and readout must start
        // blank; just nullptr skips the check.
        if (!c.text)
            continue;
        // Stays empty when none of the casts below match. A row with text for a new kind of
        // control therefore fails until that kind gets a branch here that reads its text.
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            shown = b->text();
        else if (auto* t = qobject_cast<QLineEdit*>(o))
            shown = t->text();
        else if (auto* l = qobject_cast<platform::Label*>(o))
            shown = l->caption();
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            shown = g->title();
        EXPECT_EQ(shown, c.text) << c.name;
    }
    EXPECT_NE(w.f().findChild<QMenu*>("mnuSymbol"), nullptr);
    EXPECT_TRUE(w.ui().ShowRef->isTicked());
    // isVisibleTo asks whether the control would show if the form did, so these checks do not
    // depend on the form being on the screen.
    EXPECT_FALSE(w.ui().cTest->isVisibleTo(&w.f()));
    EXPECT_FALSE(w.ui().RefHilite->isVisibleTo(&w.f()));
    EXPECT_FALSE(w.ui().rangeLine->isVisibleTo(&w.f()));
}

TEST(Form1Startup, StartValuesAndTheReferencePointAtTheCentre)
{
    Window w;
    const varnaby::Form1State& st = w.st();
    EXPECT_FLOAT_EQ(st.sheet.sheetScale, 2.3f);
    EXPECT_FLOAT_EQ(st.mid.midLat, 38);
    EXPECT_EQ(st.mid.midLatHem, "N");
    EXPECT_FLOAT_EQ(st.mid.midLon, 122);
    EXPECT_EQ(st.mid.midLonHem, "W");
    EXPECT_TRUE(st.refText.isEmpty());
    // The centre lies half of sheetWidth in from the left and the same length down from the top;
    // no separate height enters into it.
    EXPECT_NEAR(st.refX, st.sheet.sheetLeft + st.sheet.sheetWidth / 2, 1e-6);
    EXPECT_NEAR(st.refY, st.sheet.sheetTop + st.sheet.sheetWidth / 2, 1e-6);
    EXPECT_EQ(w.ui().pic->surface().scaleMode(), platform::ScaleMode::Inches);
    // The mark is hidden but already centred on the reference point, in pic's inches.
    const platform::ShapeControl* mark = w.ui().RefHilite;
    EXPECT_NEAR(mark->left() + mark->boundsWidth() / 2, st.refX, 1e-6);
    EXPECT_NEAR(mark->top() + mark->boundsHeight() / 2, st.refY, 1e-6);
    // There are 1440 twips to an inch, so the mark is 630 / 1440 = 0.4375 inch wide and 540 / 1440
    // = 0.375 inch high.
    EXPECT_NEAR(mark->boundsWidth(), 630 / 1440.0, 1e-9);
    EXPECT_NEAR(mark->boundsHeight(), 540 / 1440.0, 1e-9);
    EXPECT_EQ(w.f().sheetDrawCount(), 1) << "both mid values applied, then the sheet drawn once";
    EXPECT_TRUE(w.messages.isEmpty());
    EXPECT_EQ(w.beeps, 0);
}

// The match is a substring without regard to case: "contest" counts because it contains "test",
// while the space in "tes t" breaks the word. Each row builds its own window, as the command line
// is handed over at construction.
TEST(Form1Startup, TestAnywhereInTheCommandLineShowsTheTestButton)
{
    struct Case {
        const char* commandLine;
        bool shown;
    };
    for (const Case& c : {Case{"", false}, Case{"TEST", true}, Case{"contest", true}, Case{"tes t", false},
                          Case{"-x Test.txt", true}}) {
        Window w(c.commandLine);
        EXPECT_EQ(w.ui().cTest->isVisibleTo(&w.f()), c.shown) << c.commandLine;
    }
}

// Refused text leaves the box empty; it does not bring back what stood there before. The row order
// shows it: "." comes straight after "3." was kept, and the box must then read "", not "3.". One
// latitude box and one longitude box go through the same rows.
TEST(Form1Startup, MidBoxesAcceptOnlyNumbers)
{
    Window w;
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{"-", ""}, {"3.", "3."}, {".", ""}, {" ", ""}, {"4a", ""}, {"45", "45"}};
    for (const Case& c : cases) {
        w.ui().Lat[0]->setText(c.typed);
        EXPECT_EQ(w.ui().Lat[0]->text(), c.kept) << c.typed;
        w.ui().Lon[1]->setText(c.typed);
        EXPECT_EQ(w.ui().Lon[1]->text(), c.kept) << c.typed;
    }
}

TEST(Form1Startup, SymbolMenuShowsOnePictureAtATime)
{
    Window w;
    // Collects the index of every visible picture, so comparing with a list of one proves both
    // that this picture shows and that the others are hidden.
    auto shown = [&] {
        QList<int> visible;
        w.ui().symbolImages.forEach([&](int k, platform::ImageControl* image) {
            if (image->isVisibleTo(&w.f()))
                visible << k;
        });
        return visible;
    };
    EXPECT_EQ(shown(), QList<int>{0});
    QMenu* menu = w.f().findChild<QMenu*>("mnuSymbol");
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << a->text();
    // The order matters as well as the words: "EP" is the fourth caption, index 3, which is the
    // number in mnuSym_3 and the index of the picture expected after the pick.
    EXPECT_EQ(captions, (QStringList{"+", "Fix", "DR", "EP", "KP", "."}));
    // The user picks "EP" from the pop-up.
    testsupport::ModalAnswer pick(
        [](QWidget* m) {
            for (QAction* a : static_cast<QMenu*>(m)->actions())
                if (a->objectName() == "mnuSym_3")
                    a->trigger();
            // Triggering an action from code does not dismiss its menu, so the pop-up has to be
            // closed here.
            m->close();
        },
        5000, testsupport::ModalAnswer::Kind::Popup);
    // The answer must be set up before this click. answered() is read right after it with no wait,
    // so the pop-up has to be dealt with while click() is still running.
    w.ui().symPick->click();
    EXPECT_TRUE(pick.answered());
    EXPECT_EQ(shown(), QList<int>{3});
    EXPECT_EQ(w.st().symbol, varnaby::PlotSymbol::Estimated);
    // Choosing the symbol already chosen must keep its picture. Code that showed the new picture
    // and then hid the old one would leave none visible.
    w.f().chooseSymbol(varnaby::PlotSymbol::Estimated);
    EXPECT_EQ(shown(), QList<int>{3});
    // Every picture is drawn and differs from the others.
    for (int k = 0; k <= 5; ++k)
        for (int j = k + 1; j <= 5; ++j)
            EXPECT_NE(w.ui().symbolImages[k]->picture(), w.ui().symbolImages[j]->picture()) << k << " " << j;
}

// Nothing is plotted in this window, so there is no unsaved plot to ask about, and one click must
// count as exactly one quit.
TEST(Form1Startup, QuitRunsTheQuitAction)
{
    Window w;
    w.ui().quitButton->click();
    EXPECT_EQ(w.quits, 1);
}

// Follows the focus chain itself and sends no Tab keys. The chain also holds hidden widgets, which
// is why cTest is expected here although the window was started without TEST.
TEST(Form1Startup, TabMovesInReadingOrder)
{
    Window w;
    const QStringList expected = {
        "Lat_0",        "Lat_1",     "latNam",   "Lon_0",         "Lon_1",    "lonNam",
        "List1",        "Command1",  "cDelete",  "cRef",          "symPick",  "posLat_0",
        "posLat_1",     "posLatNam", "posLon_0", "posLon_1",      "posLonNam", "plotPosition_0",
        "PlotIntercept", "intercept", "intDirection", "azimuth",  "PlotVector", "cMoveTo",
        "cSave",        "cLoad",     "printThePlot", "Command2",  "cTest",    "ShowRef"};
    QStringList chain;
    QWidget* at = w.f().findChild<QWidget*>("Lat_0");
    ASSERT_NE(at, nullptr);
    // The chain is a ring that also passes through widgets not in the list, so those are skipped
    // and a name is taken at its first visit. The limit of 500 ends the walk when an expected name
    // is never reached; the shorter list then fails the comparison below.
    for (int k = 0; k < 500 && chain.size() < expected.size(); ++k) {
        if (expected.contains(at->objectName()) && !chain.contains(at->objectName()))
            chain << at->objectName();
        at = at->nextInFocusChain();
    }
    EXPECT_EQ(chain, expected);
}
