// SPDX-License-Identifier: GPL-3.0-or-later
// Events nest: a value set by code raises the control's event before the assignment
// returns, an unchanged value raises nothing, and the user's change raises the same
// event. One table over every control kind.
#include <functional>
#include <memory>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/listbox.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"

using namespace platform;

namespace {

// One row describes one way to raise one event. The test calls make once, setByCode twice and then
// userChange, all on the same control, so each step starts from the value the last one left.
struct EventRow {
    const char* what;
    // Makes the control on form and hooks its event to fired.
    std::function<QWidget*(QWidget* form, std::function<void()> fired)> make;
    // Must set a value that differs from the one the control is made with, or the first call would
    // rightly raise nothing and the test would fail.
    std::function<void(QWidget*)> setByCode;
    bool sameValueIsSilent;                       // false: every press clicks
    std::function<void(QWidget*)> userChange;     // empty: the user cannot change it
};

template <class C>
C* as(QWidget* w)
{
    // The cast is not checked at run time, so the functions of a row may only name the type that
    // the row's own make created.
    return static_cast<C*>(w);
}

QWidget* comboWithRows(QWidget* form, int style, const std::function<void()>& fired, bool onClick)
{
    // The form becomes the parent and deletes the control, so no row of the table has to clean up.
    auto* c = new ComboBox(form, "combo", style);
    c->setGeometry(0, 0, 150, 24);
    for (const char* row : {"Sun", "Moon", "Venus"})
        c->addItem(row);
    // A combo box has two events and a row tests one of them. The choice is made here, after the
    // rows are added, so filling the list never reaches the counter.
    if (onClick)
        QObject::connect(c, &ComboBox::click, fired);
    else
        QObject::connect(c, &ComboBox::change, fired);
    return c;
}

// The user's change in each row must lead away from the value set by code, or no event would be
// due. In style 1 code picks row 1 and Down moves to 2; in style 2 code picks row 2 and Up moves
// to 1; the scroll bar goes from 52 to 53; a click turns the check box and the toggle button off
// again.
const EventRow eventRows[] = {
    {"text box Text -> change",
     [](QWidget* f, auto fired) {
         auto* t = new TextBox(f, "Lat");
         QObject::connect(t, &TextBox::change, fired);
         return t;
     },
     [](QWidget* w) { as<TextBox>(w)->setText("38N"); }, true,
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_X); }},
    {"combo box style 1 Text -> change",
     [](QWidget* f, auto fired) { return comboWithRows(f, 1, fired, false); },
     [](QWidget* w) { as<ComboBox>(w)->setText("Sirius"); }, true,
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
    {"combo box style 1 ListIndex -> click",
     [](QWidget* f, auto fired) { return comboWithRows(f, 1, fired, true); },
     [](QWidget* w) { as<ComboBox>(w)->setListIndex(1); }, true,
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }},
    {"combo box style 2 ListIndex -> click",
     [](QWidget* f, auto fired) { return comboWithRows(f, 2, fired, true); },
     [](QWidget* w) { as<ComboBox>(w)->setListIndex(2); }, true,
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); }},
    {"combo box style 2 Text -> click",
     [](QWidget* f, auto fired) { return comboWithRows(f, 2, fired, true); },
     [](QWidget* w) { as<ComboBox>(w)->setText("Moon"); }, true, {}},
    {"scroll bar Value -> change",
     [](QWidget* f, auto fired) {
         auto* s = new ScrollBar(f, "latScroll", Qt::Vertical, 0, 180);
         s->setGeometry(0, 0, 17, 65);
         QObject::connect(s, &ScrollBar::change, fired);
         return s;
     },
     [](QWidget* w) { as<ScrollBar>(w)->setValue(52); }, true,
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }},
    {"check box Value -> click",
     [](QWidget* f, auto fired) {
         auto* c = new CheckBox(f, "hideEquator", "Hide ");
         c->setGeometry(0, 0, 100, 20);
         QObject::connect(c, &CheckBox::click, fired);
         return c;
     },
     [](QWidget* w) { as<CheckBox>(w)->setValue(CheckValue::Checked); }, true,
     [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 10)); }},
    {"label Caption -> change",
     [](QWidget* f, auto fired) {
         auto* l = new Label(f, "distance", "Dist:");
         QObject::connect(l, &Label::change, fired);
         return l;
     },
     [](QWidget* w) { as<Label>(w)->setCaption("Dist: 4200 nm"); }, true, {}},
    {"toggle button Value -> click",
     [](QWidget* f, auto fired) {
         auto* b = new ToggleButton(f, "pick_0");
         b->setGeometry(0, 0, 14, 16);
         QObject::connect(b, &ToggleButton::click, fired);
         return b;
     },
     [](QWidget* w) { as<ToggleButton>(w)->setValue(true); }, true,
     [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(7, 8)); }},
    {"button press -> click",
     [](QWidget* f, auto fired) {
         auto* b = new Button(f, "Command4", "Print");
         b->setGeometry(0, 0, 73, 25);
         QObject::connect(b, &Button::click, fired);
         return b;
     },
     [](QWidget* w) { as<Button>(w)->press(); }, false,
     [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 12)); }},
    {"list box ListIndex -> click",
     [](QWidget* f, auto fired) {
         auto* l = new ListBox(f, "List1");
         l->setGeometry(0, 0, 200, 100);
         for (const char* row : {"one", "two", "three"})
             l->addItem(row);
         QObject::connect(l, &ListBox::click, fired);
         return l;
     },
     [](QWidget* w) { as<ListBox>(w)->setListIndex(1); }, true,
     [](QWidget* w) {
         // Code has already picked row 1, so the click goes to row 2. Its place is looked up when
         // the click is made, after the window is shown and the rows are laid out.
         auto* l = as<ListBox>(w);
         QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
     }},
};

} // namespace

TEST(ControlEvents, SetterRaisesEventBeforeReturningAndOnlyForANewValue)
{
    for (const EventRow& row : eventRows) {
        SCOPED_TRACE(row.what);
        QWidget form;
        form.resize(300, 200);
        int fired = 0;
        // The handler only counts, so the same test body serves controls whose events have nothing
        // else in common.
        QWidget* control = row.make(&form, [&fired] { ++fired; });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Making and showing the control may have raised events of their own; the counts below
        // start from zero.
        fired = 0;

        // No event loop runs between the handler and this check: the count proves the
        // handler ran inside the setter.
        row.setByCode(control);
        EXPECT_EQ(fired, 1) << "event not raised exactly once inside the setter";

        row.setByCode(control);
        // The second call sets what is already there. A value that stays the same leaves the count
        // at 1, while a button has no value to compare and clicks again, giving 2.
        EXPECT_EQ(fired, row.sameValueIsSilent ? 1 : 2) << "setting the same value again";

        // An empty std::function tests as false. The rows for the label and for the text of the
        // style 2 combo box leave it empty and skip this step.
        if (row.userChange) {
            control->setFocus();
            // The count is taken after the focus has moved, so only what the user's action raises
            // is compared.
            const int before = fired;
            row.userChange(control);
            EXPECT_EQ(fired, before + 1) << "the user's change";
        }
    }
}

TEST(ControlEvents, ToggleButtonPassesTheNewValue)
{
    QWidget form;
    ToggleButton pick(&form, "pick_3");
    QList<bool> seen;
    QObject::connect(&pick, &ToggleButton::click, [&](bool v) { seen << v; });
    pick.setValue(true);
    pick.setValue(false);
    // The handler receives the value after the change, true for switching on and then false for
    // switching off, not the one before it.
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST(ControlEvents, HandlerSettingAnotherControlNestsInside)
{
    QWidget form;
    TextBox text(&form, "Lat");
    // The bar starts at its lower limit, 0, so 52 is both a new value and one within the range;
    // otherwise its handler would stay silent and the chain would stop here.
    ScrollBar bar(&form, "latScroll", Qt::Vertical, 0, 180);
    Label label(&form, "distance", "Dist:");
    QStringList log;
    QObject::connect(&text, &TextBox::change, [&] {
        log << "text in";
        bar.setValue(int(text.text().toInt()));
        log << "text out";
    });
    QObject::connect(&bar, &ScrollBar::change, [&] {
        log << "bar in";
        // The handler reads the value back from the bar, so the label can only show 52 if the bar
        // has stored it before raising the event.
        label.setCaption(QString::number(bar.value()));
        log << "bar out";
    });
    QObject::connect(&label, &Label::change, [&] { log << "label " + label.caption(); });

    text.setText("52");
    // Added straight after the setter, this entry marks the moment when setText comes back. An
    // event that was queued instead of raised at once would be logged after it or not at all.
    log << "returned";
    // Each "in" is closed by its "out" in reverse order: the text's handler waits for the bar's,
    // and the bar's for the label's.
    EXPECT_EQ(log, (QStringList{"text in", "bar in", "label 52", "bar out", "text out", "returned"}));
}
