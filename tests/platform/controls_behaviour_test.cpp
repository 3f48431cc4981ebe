// SPDX-License-Identifier: GPL-3.0-or-later
// Lists, scroll-bar limits, selections, captions and control arrays.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "support/modalanswer.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/controlarray.h"
#include "platform/controls/label.h"
#include "platform/controls/listbox.h"
#include "platform/controls/popupmenu.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"

using namespace platform;

namespace {

// The tests count on the order here: Sun is row 0, Moon row 1 and Venus row 2. Each row goes
// through addItem, so a test that hooks its spies beforehand also checks that adding rows is
// silent.
void fill(ComboBox& c)
{
    for (const char* row : {"Sun", "Moon", "Venus"})
        c.addItem(row);
}

} // namespace

// Rows added in one call keep the rules of rows added one by one: into an empty list
// or behind rows already there, with a typed text or a picked row, nothing is raised,
// nothing is picked that was not, and what was typed or picked stays.
TEST(ComboBoxList, ManyRowsInOneCallKeepTheRulesOfOneRow)
{
    const QStringList more{"Mars", "Jupiter", "Saturn", "Aries"};
    struct Start {
        const char* what;
        // When true, fill runs first, so the new rows land behind three old ones; when false they
        // go into an empty list.
        bool rows;      // Sun, Moon, Venus already there
        int picked;     // row picked before, -1 none
        const char* typed;
    };
    const Start starts[] = {
        {"an empty list", false, -1, ""},
        {"an empty list with a typed text", false, -1, "Vega"},
        {"rows, none picked", true, -1, ""},
        {"rows, Moon picked", true, 1, ""},
        {"rows and a typed text", true, -1, "Sirius"},
    };
    for (int style : {0, 1, 2}) {
        for (const Start& start : starts) {
            SCOPED_TRACE(std::string(start.what) + ", style " + std::to_string(style));
            QWidget form;
            ComboBox c(&form, "body", style);
            if (start.rows)
                fill(c);
            // The row is picked before the text is typed, because typing drops the picked row. For
            // the same reason no entry of the table has both a picked row and a typed text.
            c.setListIndex(start.picked);
            if (*start.typed)
                c.setText(start.typed);
            // The state is read back rather than taken from the table, since the styles differ in
            // what they accept: style 2 picks no row for a text that is not in its list, such as
            // "Vega".
            const int picked = c.listIndex();
            const QString text = c.text();
            // The spies start only after the setup, so the click from picking Moon and any change
            // from the typed text are not counted against addItems.
            QSignalSpy clicks(&c, &ComboBox::click);
            QSignalSpy changes(&c, &ComboBox::change);
            c.addItems(more);
            // Adding no rows at all must be as silent as adding four and must leave the count
            // alone.
            c.addItems({});
            EXPECT_EQ(clicks.size(), 0);
            EXPECT_EQ(changes.size(), 0);
            EXPECT_EQ(c.listIndex(), picked);
            EXPECT_EQ(c.text(), text);
            // The count is asserted because the next two lines index back from it. With rows
            // already there it is 3 + 4 = 7, so Mars must be row 3 and Aries row 6; from an empty
            // list they are rows 0 and 3.
            ASSERT_EQ(c.listCount(), (start.rows ? 3 : 0) + 4);
            EXPECT_EQ(c.list(c.listCount() - 4), "Mars");
            EXPECT_EQ(c.list(c.listCount() - 1), "Aries");
        }
    }
}

TEST(ComboBoxList, FillingPicksNoRowAndRaisesNothing)
{
    for (int style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        QWidget form;
        ComboBox c(&form, "body", style);
        // Both spies are in place before fill, so the totals at the end cover the filling, the
        // picks, the removals and the clearing together.
        QSignalSpy clicks(&c, &ComboBox::click);
        QSignalSpy changes(&c, &ComboBox::change);
        fill(c);
        EXPECT_EQ(c.listIndex(), -1);
        EXPECT_EQ(c.text(), "");
        EXPECT_EQ(c.listCount(), 3);
        EXPECT_EQ(c.list(2), "Venus");
        // With three rows, 3 is the first index past the end and -1 the value for no row; both
        // read as an empty text instead of failing.
        EXPECT_EQ(c.list(3), "");
        EXPECT_EQ(c.list(-1), "");

        c.setListIndex(7);
        EXPECT_EQ(c.listIndex(), -1) << "out of range is ignored";
        c.setListIndex(1);
        EXPECT_EQ(c.text(), "Moon");
        // Moon is row 1. Removing Sun in front of it shifts the index to 0 while the text stays,
        // and this shift must not raise a click, as the picked row is still the same one.
        c.removeItem(0);
        EXPECT_EQ(c.listIndex(), 0) << "the picked row moves up";
        EXPECT_EQ(c.text(), "Moon");
        c.removeItem(0);
        EXPECT_EQ(c.listIndex(), -1) << "removing the picked row leaves none picked";
        // Only Venus is left here, so row 5 does not exist and the call must do nothing.
        c.removeItem(5);
        c.clear();
        EXPECT_EQ(c.listCount(), 0);
        EXPECT_EQ(clicks.count(), 1) << "only the setListIndex(1) clicks";
        EXPECT_EQ(changes.count(), 0);
    }
}

TEST(ComboBoxList, TypedTextLeavesTheRowSoTheSameRowCanBePickedAgain)
{
    // An answer display: cleared by text, then shown again by picking the same row.
    QWidget form;
    ComboBox c(&form, "measurefrom", 1);
    fill(c);
    QSignalSpy clicks(&c, &ComboBox::click);
    c.setListIndex(2);
    // Setting a text must reset the index to -1. If it stayed at 2, the next setListIndex(2) would
    // be an unchanged value, raise no click and leave the display empty; the two clicks counted
    // below prove that it did not.
    c.setText("");
    EXPECT_EQ(c.listIndex(), -1);
    c.setListIndex(2);
    EXPECT_EQ(c.text(), "Venus");
    EXPECT_EQ(clicks.count(), 2);

    form.show();
    c.setFocus();
    // The key goes in behind the text already there, giving "Venusx". That is no longer the text
    // of row 2, so the index must fall back to -1 for typing just as it does for setText.
    QTest::keyClick(&c, Qt::Key_X);
    EXPECT_EQ(c.text(), "Venusx");
    EXPECT_EQ(c.listIndex(), -1);
}

TEST(ComboBoxList, TypingIsKeptAsTyped)
{
    // No completion to a row's spelling and no row added by Enter.
    QWidget form;
    ComboBox c(&form, "body", 0);
    fill(c);
    form.show();
    c.setFocus();
    // The lower-case spelling is deliberate: it differs from the row "Sun" only in case, so a
    // completion that ignores case would show up as a changed text.
    QTest::keyClicks(&c, "sun");
    QTest::keyClick(&c, Qt::Key_Return);
    EXPECT_EQ(c.text(), "sun");
    EXPECT_EQ(c.listCount(), 3);
}

TEST(ComboBoxList, PickOnlyTextSelectsAnExistingRowOnly)
{
    QWidget form;
    ComboBox c(&form, "coordinate", 2);
    fill(c);
    // Style 2 cannot hold a free text. An unknown one picks nothing, while the text of a row picks
    // that row, here index 2.
    c.setText("Mars");
    EXPECT_EQ(c.listIndex(), -1);
    c.setText("Venus");
    EXPECT_EQ(c.listIndex(), 2);
    EXPECT_EQ(c.text(), "Venus");
}

TEST(ListBoxList, RemovingAndClearingRaiseNothing)
{
    QWidget form;
    ListBox l(&form, "List1");
    // The only click expected is from setListIndex(2). Moving the picked row, removing it,
    // clearing, and every index out of range have to stay silent.
    QSignalSpy clicks(&l, &ListBox::click);
    for (const char* row : {"a", "b", "c"})
        l.addItem(row);
    EXPECT_EQ(l.listIndex(), -1);
    l.setListIndex(2);
    // Row "c" is picked at index 2; once "a" is gone it sits at 1, and the selection has to follow
    // it there.
    l.removeItem(0);
    EXPECT_EQ(l.listIndex(), 1);
    EXPECT_EQ(l.list(1), "c");
    l.removeItem(1);
    EXPECT_EQ(l.listIndex(), -1);
    // Only "b" is left, so index 3 and index -1 are both out of range. Neither call may pick or
    // remove anything, which is why the count stays at 1.
    l.setListIndex(3);
    l.removeItem(-1);
    EXPECT_EQ(l.listCount(), 1);
    l.clear();
    EXPECT_EQ(l.listCount(), 0);
    EXPECT_EQ(l.list(0), "");
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ListBoxList, EveryChangeOfTheRowsMovesTheRevision)
{
    QWidget form;
    ListBox l(&form, "List1");
    // The changes run in this order on one list, and each needs the rows left by those before it:
    // b; b a; c a; sorted to a c; d a c; d c; c; empty. Renaming row 0 to "c" leaves the rows out
    // of order, so that the sort really moves something. takeItem hands the item to the caller,
    // hence the delete.
    const std::function<void()> changes[] = {
        [&] { l.addItem("b"); },
        [&] { l.addItem("a"); },
        [&] { l.item(0)->setText("c"); },
        [&] { l.sortItems(); },
        [&] { l.insertItem(0, "d"); },
        [&] { l.removeItem(1); },
        [&] { delete l.takeItem(0); },
        [&] { l.clear(); },
    };
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        const std::uint64_t before = l.revision();
        changes[k]();
        // The revision only has to differ from the one before. Nothing here asks it to grow by
        // one, since a single call may well touch the rows more than once.
        EXPECT_NE(l.revision(), before) << "change " << k;
    }
    l.addItem("e");
    // A reader that compares revisions to decide whether to rebuild must not be set off by a mere
    // selection, so picking and reading leave the number as it was.
    const std::uint64_t settled = l.revision();
    l.setListIndex(0);
    (void)l.list(0);
    EXPECT_EQ(l.revision(), settled) << "picking and reading a row change no row";
}

TEST(ListBoxList, DoubleClickRaisesDblClick)
{
    QWidget form;
    form.resize(200, 120);
    ListBox l(&form, "List1");
    l.setGeometry(0, 0, 200, 100);
    l.addItem("P 38 00.0N 122 00.0W 0");
    form.show();
    // The row's rectangle is taken from the laid-out view, so the window has to be up before the
    // position of the click is worked out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QSignalSpy dbl(&l, &ListBox::dblClick);
    const QPoint at = l.visualItemRect(l.item(0)).center();
    // A real double click begins with a single one, so both are sent. They go to the viewport, the
    // child widget that receives the mouse in a Qt scroll area.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(l.listIndex(), 0);
}

TEST(ScrollBarValue, OutsideTheRangeIsRefusedAndLeavesTheValue)
{
    struct Case {
        int value;
        bool accepted;
        int after;
    };
    // The cases run in order on one bar, so each one starts from the value the last one left. A
    // refused value is not held to the nearest limit: -1 and 181 leave 52 standing, not 0 or 180.
    const Case cases[] = {{0, true, 0}, {180, true, 180}, {52, true, 52}, {-1, false, 52}, {181, false, 52}};
    QWidget form;
    ScrollBar bar(&form, "latScroll", Qt::Vertical, 0, 180);
    QSignalSpy changes(&bar, &ScrollBar::change);
    for (const Case& c : cases) {
        EXPECT_EQ(bar.setValue(c.value), c.accepted) << "value " << c.value;
        EXPECT_EQ(bar.value(), c.after) << "value " << c.value;
    }
    EXPECT_EQ(changes.count(), 2) << "0 was the start value; 180 and 52 change it";
}

TEST(ScrollBarValue, VerticalBarGrowsDownwards)
{
    QWidget form;
    form.resize(40, 200);
    ScrollBar bar(&form, "HScroll", Qt::Vertical, 0, 180);
    bar.setGeometry(0, 0, 17, 180);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A click in the trough below the handle steps the value up.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 150));
    // Only the direction is checked, not the size of the step. A bar that grew upwards would have
    // its handle near the bottom at 0, and a click there could not raise the value.
    EXPECT_GT(bar.value(), 0);
}

TEST(ScrollBarKeys, ATabStopThatAnswersTheKeysThroughChange)
{
    struct Case {
        Qt::Key key;
        int after;   // the value after the key, from 50
    };
    // Right, Down and Page Down towards Max on either bar (vertical bars grow downwards).
    const Case cases[] = {
        {Qt::Key_Right, 51},    {Qt::Key_Left, 49},   {Qt::Key_Down, 51}, {Qt::Key_Up, 49},
        {Qt::Key_PageDown, 51}, {Qt::Key_PageUp, 49}, {Qt::Key_Home, 0},  {Qt::Key_End, 180},
    };
    // Both bars run the same table, so a horizontal bar has to answer Up and Down as well, and a
    // vertical one Left and Right.
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        QWidget form;
        ScrollBar bar(&form, "latScroll", o, 0, 180);
        EXPECT_TRUE(bar.focusPolicy() & Qt::TabFocus);
        for (const Case& c : cases) {
            // Every key starts from 50, and the spy is made after this reset, so its count holds
            // the key's own event alone. Home and End jump far, to 0 and 180, but still raise one
            // change and not one for each step.
            ASSERT_TRUE(bar.setValue(50));
            QSignalSpy changes(&bar, &ScrollBar::change);
            QTest::keyClick(&bar, c.key);
            EXPECT_EQ(bar.value(), c.after) << "key " << c.key << (o == Qt::Horizontal ? " horizontal" : " vertical");
            EXPECT_EQ(changes.count(), 1) << "key " << c.key;
        }
        // At the upper limit End and the step key have nowhere to go. The bar must then stay
        // silent, as it does for any unchanged value.
        ASSERT_TRUE(bar.setValue(180));
        QSignalSpy changes(&bar, &ScrollBar::change);
        QTest::keyClick(&bar, Qt::Key_End);
        QTest::keyClick(&bar, o == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Down);
        EXPECT_EQ(bar.value(), 180);
        EXPECT_EQ(changes.count(), 0) << "at Max the keys change nothing";
    }

    // Tab reaches the bar from the text box before it.
    QWidget form;
    // The text box is made before the bar because Qt's default tab order follows the order in
    // which the children are created.
    TextBox text(&form, "Lat");
    ScrollBar bar(&form, "latScroll", Qt::Vertical, 0, 180);
    text.setGeometry(0, 0, 80, 20);
    bar.setGeometry(90, 0, 17, 100);
    form.show();
    // Qt moves the keyboard focus only within the active window, so the form has to be active
    // before Tab can be tested.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    text.setFocus();
    QTest::keyClick(&text, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &bar);
}

TEST(TextBoxSelection, SelectAllAndHeldToTheText)
{
    struct Case {
        int start, length;
        int wantStart, wantLength;
    };
    // The text "Deg" has three characters. Start 1 with length 99 is cut to the two characters
    // left, start -5 is raised to 0, and start 9 falls back to 3, the end of the text, where no
    // length remains.
    const Case cases[] = {{0, 3, 0, 3}, {1, 1, 1, 1}, {1, 99, 1, 2}, {-5, 2, 0, 2}, {9, 1, 3, 0}, {2, 0, 2, 0}};
    QWidget form;
    TextBox t(&form, "posLat_0", "Deg");
    for (const Case& c : cases) {
        // The start is set first, because the length allowed depends on how much text follows the
        // start.
        t.setSelStart(c.start);
        t.setSelLength(c.length);
        EXPECT_EQ(t.selStart(), c.wantStart) << "start " << c.start << " length " << c.length;
        EXPECT_EQ(t.selLength(), c.wantLength) << "start " << c.start << " length " << c.length;
    }
    t.setSelStart(0);
    t.setSelLength(3);
    EXPECT_EQ(t.selectedText(), "Deg");
}

TEST(TextBoxFocus, GotAndLostFocusAreRaised)
{
    QWidget form;
    TextBox a(&form, "Lat_0");
    TextBox b(&form, "Lat_1");
    b.move(0, 30);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The other box takes the focus before the spies are hooked up, so whatever focus the first
    // box got when the window opened is not counted.
    b.setFocus();
    QSignalSpy got(&a, &TextBox::gotFocus);
    QSignalSpy lost(&a, &TextBox::lostFocus);
    a.setFocus();
    // Another window taking over and handing back is not a move between controls.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The events are sent by hand and the real focus never leaves the box; only their reason, a
    // change of the active window, marks them. If the box ignored the reason, this pair would add
    // one lostFocus and one gotFocus to the counts below.
    QApplication::sendEvent(&a, &away);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&a, &back);
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 0);
    b.setFocus();
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 1);
}

TEST(TextBoxFocus, FirstFocusOfAShownWindowIsRaised)
{
    QWidget form;
    TextBox a(&form, "Text1_0");
    QSignalSpy got(&a, &TextBox::gotFocus);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Nothing here calls setFocus: the window hands the focus to its only control when it becomes
    // active. This first focus must be raised, unlike the return from another window in the test
    // above.
    EXPECT_TRUE(a.hasFocus());
    EXPECT_EQ(got.count(), 1);
}

TEST(LabelCaption, AmpersandsShowAsDesigned)
{
    struct Case {
        const char* caption;
        const char* shown;
    };
    // A single "&" is dropped, even as the last character, and each pair gives one: "&&&&" is two
    // pairs and shows "&&".
    const Case cases[] = {{"Draw Hr Circles && Vert. Circles", "Draw Hr Circles & Vert. Circles"},
                          {"&Quit", "Quit"},
                          {"a&", "a"},
                          {"&&&&", "&&"},
                          {"Ref Pt: ", "Ref Pt: "},
                          {"", ""}};
    QWidget form;
    Label label(&form, "lblRefPoint");
    for (const Case& c : cases) {
        label.setCaption(c.caption);
        // The caption must come back exactly as it was set, markers included; only the text shown
        // is changed.
        EXPECT_EQ(label.caption(), c.caption);
        EXPECT_EQ(label.text(), c.shown) << "caption " << c.caption;
    }
}

TEST(ButtonCaption, DoubleAmpersandShowsOneAndNoShortcut)
{
    // Qt's own button keeps "&&" for the painter, which shows a single "&".
    QWidget form;
    Button b(&form, "cmd", "A && B");
    EXPECT_EQ(b.caption(), "A && B");
    // If the pair were reduced to a single "&" before Qt's button got it, Qt could take that one
    // for a shortcut marker.
    EXPECT_TRUE(b.shortcut().isEmpty());
}

TEST(ControlArrays, ElementsAreNamedAndEventsCarryTheIndex)
{
    QWidget form;
    ControlArray<Button> command("Command1");
    // The array starts at 1, so element 0 is never made: looking it up gives null, and the count
    // is the number of elements made.
    for (int k = 1; k <= 3; ++k)
        command.create(k, &form, QString("B%1").arg(k));
    EXPECT_EQ(command[2]->objectName(), "Command1_2");
    EXPECT_EQ(command[0], nullptr);
    EXPECT_EQ(command.count(), 3);
    EXPECT_EQ(form.findChild<Button*>("Command1_3"), command[3]);

    QList<int> pressed;
    command.connectEach(&Button::click, &form, [&](int index) { pressed << index; });
    // The buttons are pressed out of order, so the list 3, 1 can only come from the index of the
    // element pressed and not from a running count.
    command[3]->press();
    command[1]->press();
    EXPECT_EQ(pressed, (QList<int>{3, 1}));

    // An event with arguments gets the index before them.
    ControlArray<ToggleButton> pick("pick");
    for (int k = 0; k < 12; ++k)
        pick.create(k, &form)->setTag(QString("P%1").arg(k));
    QList<QPair<int, bool>> toggled;
    pick.connectEach(&ToggleButton::click, &form, [&](int index, bool value) { toggled << qMakePair(index, value); });
    // Both changes are raised by the same element, so the pairs (7, true) and (7, false) show that
    // the value is the new one each time and that the index comes first.
    pick[7]->setValue(true);
    pick[7]->setValue(false);
    EXPECT_EQ(toggled, (QList<QPair<int, bool>>{{7, true}, {7, false}}));
    EXPECT_EQ(pick[11]->objectName(), "pick_11");
}

TEST(PopUpMenu, ItemsAreAnArrayAndTheChoiceRunsBeforePopUpReturns)
{
    QWidget form;
    form.show();
    // The names of the items come from the second argument and their position from 0, so "EP" is
    // mnuSym_3; the last argument names the menu itself.
    PopupMenu menu(&form, "mnuSym", {"+", "Fix", "DR", "EP", "KP", "."}, "mnuSymbol");
    EXPECT_EQ(menu.menu()->objectName(), "mnuSymbol");
    EXPECT_EQ(menu.count(), 6);
    EXPECT_EQ(menu.menu()->actions().at(3)->objectName(), "mnuSym_3");
    EXPECT_EQ(menu.menu()->actions().at(3)->text(), "EP");

    int chosen = -1;
    QObject::connect(&menu, &PopupMenu::click, [&](int k) { chosen = k; });
    // The answer has to be set up before popUp, which does not return while the menu is open. The
    // function given here is run on the open menu in the meantime.
    testsupport::ModalAnswer answer(
        [](QWidget* w) {
            auto* m = qobject_cast<QMenu*>(w);
            ASSERT_NE(m, nullptr);
            m->actions().at(3)->trigger();
            // Triggering an action from code does not close a QMenu, so it is closed here to let
            // popUp return.
            m->close();
        },
        5000, testsupport::ModalAnswer::Kind::Popup);
    menu.popUp();
    EXPECT_TRUE(answer.answered());
    // The variable started at -1, so 3 shows that the click handler had already run by the time
    // popUp came back.
    EXPECT_EQ(chosen, 3);
}
