// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/userevents.h"

#include <functional>
#include <vector>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include "monkey/monkey.h"
#include "platform/picturebox.h"

// Qt's own test library offers the shortcut map a key before the widget sees it; a
// window system's key event does the same.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace monkey {

namespace {

// One counter for the mouse and key events, so a later one carries a higher time than those before
// it.
ulong timestamp = 0;

// Returns whether the receiver still exists afterwards.
bool deliver(QWidget* target, QEvent& e)
{
    // Turns null if a handler deletes the widget. Callers that send several events stop on a false
    // result, so that they do not send to a widget that is gone.
    QPointer<QWidget> alive(target);
    // Marks the event as coming from the window system, as real input is; widgets can tell the two
    // apart.
    QSpontaneKeyEvent::setSpontaneous(&e);
    // Delivery is direct, not queued, so when this returns the handlers have run, including a
    // dialog that one of them opened and waited for.
    QApplication::instance()->notify(target, &e);
    return !alive.isNull();
}

// `held` is the state after the event: it includes the button on a press and leaves it out on a
// release. A move passes no button of its own.
bool sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, mods);
    e.setTimestamp(++timestamp);
    return deliver(w, e);
}

bool sendWheel(QWidget* w, QPoint pos, int steps, Qt::Orientation o, Qt::KeyboardModifiers mods)
{
    // Qt counts 120 units for one wheel notch, so 3 steps give 360 and -1 gives -120.
    const QPoint delta = o == Qt::Vertical ? QPoint(0, 120 * steps) : QPoint(120 * steps, 0);
    QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), delta, Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    return deliver(w, e);
}

const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton};

Qt::MouseButton anyButton(Rng& rng)
{
    // The left button is in the array as well, so it comes up in 0.6 + 0.4 / 4 = 70% of draws and
    // each other button in 10%.
    return rng.chance(0.6) ? Qt::LeftButton : buttons[rng.below(4)];
}

// Every combination of Shift, Ctrl, Alt and Meta, none most often.
Qt::KeyboardModifiers anyModifiers(Rng& rng)
{
    if (rng.chance(0.4))
        return Qt::NoModifier;
    Qt::KeyboardModifiers m;
    // Starts at 1, so at least one modifier is set. For example, 5 is binary 0101 and gives Shift
    // and Alt.
    const int bits = rng.between(1, 15);
    if (bits & 1)
        m |= Qt::ShiftModifier;
    if (bits & 2)
        m |= Qt::ControlModifier;
    if (bits & 4)
        m |= Qt::AltModifier;
    if (bits & 8)
        m |= Qt::MetaModifier;
    return m;
}

QString modifierNames(Qt::KeyboardModifiers m)
{
    // Each name ends in "+", so the result can stand directly before "click" or "drag" in the log.
    QString s;
    if (m & Qt::ShiftModifier)
        s += QStringLiteral("Shift+");
    if (m & Qt::ControlModifier)
        s += QStringLiteral("Ctrl+");
    if (m & Qt::AltModifier)
        s += QStringLiteral("Alt+");
    if (m & Qt::MetaModifier)
        s += QStringLiteral("Meta+");
    return s;
}

// Mostly inside the widget, sometimes just beyond its edges (a drag leaves the box).
QPoint anyPoint(QWidget* w, Rng& rng, int beyond = 0)
{
    // A widget without size is treated as one pixel wide and high, which keeps the ranges below
    // valid.
    const int wd = std::max(1, w->width()), ht = std::max(1, w->height());
    // With a width of 100 and 80 beyond, x runs from -80 to 180 here, against 0 to 99 in the
    // ordinary case.
    if (beyond > 0 && rng.chance(0.15))
        return {rng.between(-beyond, wd + beyond), rng.between(-beyond, ht + beyond)};
    return {rng.below(wd), rng.below(ht)};
}

QString nameOf(const QWidget* w)
{
    const QString n = w->objectName();
    // Falls back on the class name, so the log line still says what was hit.
    return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
}

QString randomShortText(Rng& rng)
{
    // The digits 0 to 5 stand in the string twice and so come up more often than most other
    // characters; many results look like numbers or angles with something wrong in them.
    static const QString alphabet = QStringLiteral("0123456789012345.-+eEdDNSWEnswe ,:'\"x\u00b0");
    QString s;
    const int n = rng.between(1, 12);
    for (int i = 0; i < n; ++i)
        s += alphabet[rng.below(int(alphabet.size()))];
    return s;
}

QString longText(Rng& rng)
{
    static const QString pool = QStringLiteral("0123456789.eENSWxy \u00e9\u4e2d\u05d0");
    QString s;
    s.reserve(10000);
    // Each shape has 10000 characters: all nines, a 1 followed by 9999 zeros, or a mix. The first
    // two are well-formed numbers too large for a double.
    switch (rng.below(3)) {
    case 0:
        s.fill(QLatin1Char('9'), 10000);
        break;
    case 1:
        s = QStringLiteral("1");
        s += QString(9999, QLatin1Char('0'));
        break;
    default:
        for (int i = 0; i < 10000; ++i)
            s += pool[rng.below(int(pool.size()))];
    }
    return s;
}

std::vector<QWidget*> controlsOf(QWidget* window)
{
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled())
            out.push_back(w);
    return out;
}

// Keeps the order of the input, so that the same draw picks the same control when a run is
// repeated.
template <class T>
std::vector<QWidget*> ofType(const std::vector<QWidget*>& all)
{
    std::vector<QWidget*> out;
    for (QWidget* w : all)
        if (qobject_cast<T*>(w))
            out.push_back(w);
    return out;
}

QString click(QWidget* w, Rng& rng)
{
    const QPoint p = anyPoint(w, rng);
    const Qt::MouseButton b = anyButton(rng);
    // anyModifiers() may itself give none, so about 18% of clicks carry a modifier (0.3 times
    // 0.6).
    const Qt::KeyboardModifiers m = rng.chance(0.7) ? Qt::KeyboardModifiers() : anyModifiers(rng);
    const bool twice = rng.chance(0.08);
    // Composed before the first event, since the widget may not survive the click.
    const QString what = QStringLiteral("%1click %2 %3 at %4,%5")
                             .arg(modifierNames(m), twice ? QStringLiteral("double ") : QString())
                             .arg(nameOf(w))
                             .arg(p.x())
                             .arg(p.y());
    if (!sendMouse(w, QEvent::MouseButtonPress, p, b, b, m))
        return what;
    if (!sendMouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m))
        return what;
    // Completes the order Qt gives for a double click: press, release, double-click, release. The
    // double-click event stands in place of the second press.
    if (twice && sendMouse(w, QEvent::MouseButtonDblClick, p, b, b, m))
        sendMouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
    return what;
}

// Focus by a click, as a person does, then characters one key at a time, or a long
// text as one key event (as an input method commits it).
QString type(QWidget* field, Rng& rng)
{
    // A handler run by any of the keys below may delete the field, so the loops test this pointer
    // before each key.
    QPointer<QWidget> w(field);
    const QPoint p = anyPoint(field, rng);
    if (!sendMouse(field, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, {}) || !w)
        return QStringLiteral("press on ") + nameOf(field);
    sendMouse(field, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, {});
    if (!w)
        return QStringLiteral("click on ") + nameOf(field);
    QString how;
    // Selecting all makes the new text replace the old; backspaces eat into what stands before the
    // cursor; otherwise the text goes in where the click put the cursor.
    switch (rng.below(3)) {
    case 0:
        sendKey(field, Qt::Key_A, Qt::ControlModifier);
        how = QStringLiteral("over all of");
        break;
    case 1:
        for (int k = rng.between(1, 12); k > 0 && w; --k)
            sendKey(field, Qt::Key_Backspace);
        how = QStringLiteral("after backspaces in");
        break;
    default:
        how = QStringLiteral("into");
    }
    const QString text = hostileText(rng);
    const QString what = QStringLiteral("type %1 chars \"%2\" %3 %4")
                             .arg(text.size())
                             .arg(text.left(24), how, nameOf(field));
    // The fixed and short random texts are well under this length, so only those from longText()
    // go in whole. Sent by the key, they would take 10000 presses.
    if (text.size() > 64) {
        if (w)
            sendKey(field, Qt::Key_unknown, 0, text);
        return what;
    }
    for (qsizetype i = 0; i < text.size() && w; ++i) {
        QString one(text[i]);
        // A character outside the basic plane takes two UTF-16 units, such as the globe U+1F30D.
        // Both go into one key event, since half a pair is not a character.
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            one += text[++i];
        const ushort u = one[0].unicode();
        // Qt numbers letter keys by their capitals, so 'c' becomes Key_C. Other printable ASCII
        // characters have their own code as key, and the rest travel as text with an unknown key.
        const int key = u >= 'a' && u <= 'z' ? Qt::Key_A + (u - 'a') : u >= 0x20 && u < 0x7f ? int(u) : Qt::Key_unknown;
        sendKey(field, key, 0, one);
    }
    // Return or Tab makes the field act on the text at once; in the other cases it stays as typed
    // for later events to meet.
    if (w && rng.chance(0.3))
        sendKey(field, rng.chance(0.5) ? Qt::Key_Return : Qt::Key_Tab);
    return what;
}

struct Key {
    // Key and modifiers are plain integers, as sendKey() takes them; the name serves the log only.
    int key;
    int modifiers;
    const char* name;
};

// Navigation, editing and the programs' own shortcuts.
const Key keys[] = {
    {Qt::Key_Tab, 0, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, 0, "Return"},
    {Qt::Key_Enter, 0, "Enter"},
    {Qt::Key_Escape, 0, "Escape"},
    {Qt::Key_Space, 0, "Space"},
    {Qt::Key_Up, 0, "Up"},
    {Qt::Key_Down, 0, "Down"},
    {Qt::Key_Left, 0, "Left"},
    {Qt::Key_Right, 0, "Right"},
    {Qt::Key_PageUp, 0, "PageUp"},
    {Qt::Key_PageDown, 0, "PageDown"},
    {Qt::Key_Home, 0, "Home"},
    {Qt::Key_End, 0, "End"},
    {Qt::Key_Backspace, 0, "Backspace"},
    {Qt::Key_Delete, 0, "Delete"},
    {Qt::Key_F1, 0, "F1"},
    {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
    {Qt::Key_E, Qt::ControlModifier, "Ctrl+E"},
    {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+P"},
    {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
    {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Q, Qt::AltModifier, "Alt+Q"},
    {Qt::Key_P, Qt::AltModifier, "Alt+P"},
    {Qt::Key_Up, Qt::ShiftModifier, "Shift+Up"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
};

QString pressKey(QWidget* window, Rng& rng)
{
    QWidget* focus = QApplication::focusWidget();
    // Keys go to the widget with the focus, as real ones do, but only if it is in the window being
    // driven. Otherwise the window itself gets them.
    QWidget* target = focus && focus->window() == window ? focus : window;
    const Key& k = keys[rng.below(int(std::size(keys)))];
    // Space and the two Return keys also carry text, since a widget may act on the text and not on
    // the key code. The other keys send none.
    const QString text = k.key == Qt::Key_Space ? QStringLiteral(" ")
        : k.key == Qt::Key_Return || k.key == Qt::Key_Enter ? QStringLiteral("\r")
                                                              : QString();
    const QString what = QStringLiteral("key %1 on %2").arg(QLatin1String(k.name), nameOf(target));
    // Ctrl, Alt or Meta drops the text, so a shortcut does not also type a character; Shift alone
    // keeps it.
    sendKey(target, k.key, k.modifiers, k.modifiers & ~Qt::ShiftModifier ? QString() : text);
    return what;
}

QString scroll(QWidget* w, Rng& rng)
{
    const QPoint p = anyPoint(w, rng);
    // Mostly one notch up or down. Otherwise a jump of up to 30 notches, where 0 is possible and
    // gives a wheel event without movement.
    const int steps = rng.chance(0.8) ? (rng.chance(0.5) ? 1 : -1) : rng.between(-30, 30);
    const Qt::KeyboardModifiers m = rng.chance(0.8) ? Qt::KeyboardModifiers() : anyModifiers(rng);
    const Qt::Orientation o = rng.chance(0.85) ? Qt::Vertical : Qt::Horizontal;
    sendWheel(w, p, steps, o, m);
    return QStringLiteral("%1wheel %2 steps on %3").arg(modifierNames(m)).arg(steps).arg(nameOf(w));
}

// A scroll bar's arrows and trough, its slider dragged, or its keys once it has focus.
QString stepBar(QWidget* bar, Rng& rng)
{
    QPointer<QWidget> w(bar);
    // Half of the calls click, a quarter drag and a quarter turn the wheel, as the second draw
    // halves what is left.
    if (rng.chance(0.5))
        return click(bar, rng);
    if (rng.chance(0.5)) {
        const QPoint from = anyPoint(bar, rng);
        // The end point may lie up to 80 pixels outside the bar, as when a person overshoots its
        // end.
        const QPoint to = anyPoint(bar, rng, 80);
        // Each stage is sent only if the bar survived the one before. The move to the midpoint
        // gives the drag a step on the way instead of a single jump.
        if (sendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, {}) && w)
            if (sendMouse(bar, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, {}) && w)
                if (sendMouse(bar, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, {}) && w)
                    sendMouse(bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, {});
        return QStringLiteral("drag on %1 from %2,%3 to %4,%5").arg(nameOf(bar)).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }
    return scroll(bar, rng);
}

// Press, a few moves (modifiers may change on the way), release; sometimes a hover.
QString gesture(QWidget* box, Rng& rng)
{
    QPointer<QWidget> w(box);
    const bool hover = rng.chance(0.2);
    Qt::MouseButton b = anyButton(rng);
    Qt::MouseButtons held = b;
    // A second button may be down as well; if the draw gives the same button again, nothing
    // changes.
    if (rng.chance(0.1))
        held |= anyButton(rng);
    Qt::KeyboardModifiers m = anyModifiers(rng);
    QPoint p = anyPoint(box, rng, 200);
    const int moves = rng.between(0, 6);
    // Describes the gesture as planned. It is composed first because the box may be gone before
    // the last move.
    const QString what = QStringLiteral("%1%2 on %3 at %4,%5 with %6 moves")
                             .arg(modifierNames(m), hover ? QStringLiteral("hover") : QStringLiteral("drag %1").arg(int(held)))
                             .arg(nameOf(box))
                             .arg(p.x())
                             .arg(p.y())
                             .arg(moves);
    if (!hover && !sendMouse(box, QEvent::MouseButtonPress, p, b, held, m))
        return what;
    for (int k = 0; k < moves && w; ++k) {
        p = anyPoint(box, rng, 200);
        if (rng.chance(0.2))
            m = anyModifiers(rng);
        // A hover sends the same moves with no button held and has neither press nor release.
        if (!sendMouse(box, QEvent::MouseMove, p, Qt::NoButton, hover ? Qt::NoButton : held, m))
            return what;
    }
    // In about 3 of 100 drags the release is left out, so later events meet a box that still
    // believes the button is down. When it is sent, a second held button stays in the state.
    if (!hover && w && !rng.chance(0.03))
        sendMouse(box, QEvent::MouseButtonRelease, p, b, held & ~Qt::MouseButtons(b), m);
    return what;
}

QString chooseInCombo(QWidget* combo, Rng& rng)
{
    if (rng.chance(0.3))
        return click(combo, rng);   // opens the list; the popup is answered next
    QPointer<QWidget> w(combo);
    // These keys change the choice without opening the list, so no popup is left to answer.
    static const int comboKeys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const int key = comboKeys[rng.below(int(std::size(comboKeys)))];
    sendKey(combo, key);
    return QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(nameOf(combo));
}

} // namespace

QString hostileText(Rng& rng)
{
    // Texts at or past the limits of number types (32767 and 32768, or 1e39, which no float can
    // hold), angles just past 90, 180 and 360, half-finished numbers, and scripts and marks
    // outside ASCII. The empty one makes type() send no characters, which after Ctrl+A leaves the
    // field selected but unchanged.
    static const std::vector<QString> fixed = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("abc"),
        QStringLiteral("N"),
        QStringLiteral("W"),
        QStringLiteral("E"),
        QStringLiteral("S"),
        QStringLiteral("38N"),
        QStringLiteral("122W"),
        QStringLiteral("060E"),
        QStringLiteral("20S"),
        QStringLiteral("1e39"),
        QStringLiteral("-1e39"),
        QStringLiteral("1e39N"),
        QStringLiteral("1e-45"),
        QStringLiteral("3.4028235e38"),
        QStringLiteral("NaN"),
        QStringLiteral("nan"),
        QStringLiteral("inf"),
        QStringLiteral("-0"),
        QStringLiteral("-0E"),
        QStringLiteral("0"),
        QStringLiteral("359.5"),
        QStringLiteral("360"),
        QStringLiteral("360.5W"),
        QStringLiteral("180.5E"),
        QStringLiteral("90.5N"),
        QStringLiteral("-90"),
        QStringLiteral("32767"),
        QStringLiteral("32768"),
        QStringLiteral("-32769"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("1.5e"),
        QStringLiteral("1d2"),
        QStringLiteral("1D300"),
        QStringLiteral("."),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral(" "),
        QStringLiteral("  12  N  "),
        QStringLiteral("12,5"),
        QStringLiteral("0x10"),
        QStringLiteral("12:30:15"),
        QStringLiteral("25:61"),
        QStringLiteral("\u00b0\u2032\u2033"),
        QStringLiteral("\u00e4\u00f6\u00fc\u00df"),
        QStringLiteral("\u5317\u4eac"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),
        QStringLiteral("\U0001F30D\U0001F9ED"),
        QStringLiteral("e\u0301"),
        QStringLiteral("\uFFFD"),
    };
    // Of 20 equal chances, 1 gives a long text, 6 a short random one and 13 one from the list.
    // Long texts are the rarest because they cost the most to handle.
    switch (rng.below(20)) {
    case 0:
        return longText(rng);
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return randomShortText(rng);
    default:
        return rng.pick(fixed);
    }
}

void sendKey(QWidget* target, int key, int modifiers, const QString& text)
{
    const auto mods = Qt::KeyboardModifiers(modifiers);
    ++timestamp;
    // A true result means the key was taken as a shortcut. No press follows then, so the key does
    // not act twice, and the target is not touched again in case the shortcut closed it.
    if (qt_sendShortcutOverrideEvent(target, timestamp, key, mods, text))
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    press.setTimestamp(timestamp);
    // The press may have deleted the target, as Escape or Return can in a dialog, so the release
    // goes out only if it is still there.
    if (!deliver(target, press))
        return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    release.setTimestamp(++timestamp);
    deliver(target, release);
}

// Makes no random draw: a plain left click in the middle, for a caller that has already chosen the
// widget. The release is skipped if the press deleted it.
void clickWidget(QWidget* target)
{
    const QPoint p = target->rect().center();
    if (sendMouse(target, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, {}))
        sendMouse(target, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, {});
}

QString sendRandomEvent(QWidget* window, Rng& rng)
{
    // Focus and shortcuts depend on the active window. A request to the window system may take
    // effect late or not at all, so Qt is also told directly.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    // Gathered anew for each event, because the event before may have shown, hidden, enabled or
    // deleted controls.
    const std::vector<QWidget*> all = controlsOf(window);
    const std::vector<QWidget*> fields = ofType<QLineEdit>(all);
    const std::vector<QWidget*> pictures = ofType<platform::PictureBox>(all);
    const std::vector<QWidget*> sliders = ofType<QAbstractSlider>(all);
    const std::vector<QWidget*> combos = ofType<QComboBox>(all);
    const std::vector<QWidget*> buttonsOf = ofType<QAbstractButton>(all);
    const std::vector<QWidget*> lists = ofType<QAbstractItemView>(all);
    // Each kind of event by its weight, among the kinds this window has controls for.
    struct Kind {
        // A share of the total of the available kinds, not a percentage.
        int weight;
        bool available;
        std::function<QString()> send;
    };
    // Only the chosen function runs, so pick() is not called on an empty list and the other kinds
    // use up no random draws. They capture local variables by reference and must not be kept after
    // this call.
    const Kind kinds[] = {
        {25, !buttonsOf.empty(), [&] { return click(rng.pick(buttonsOf), rng); }},
        {5, !all.empty(), [&] { return click(rng.pick(all), rng); }},
        {20, !fields.empty(), [&] { return type(rng.pick(fields), rng); }},
        {10, !sliders.empty(), [&] { return stepBar(rng.pick(sliders), rng); }},
        {5, !combos.empty(), [&] { return chooseInCombo(rng.pick(combos), rng); }},
        {5, !lists.empty(), [&] { return click(static_cast<QAbstractItemView*>(rng.pick(lists))->viewport(), rng); }},
        {5, !all.empty(), [&] { return scroll(rng.pick(all), rng); }},
        {15, true, [&] { return pressKey(window, rng); }},
        {15, !pictures.empty(), [&] { return gesture(rng.pick(pictures), rng); }},
    };
    // Keys need no control, so the total is at least 15 and the roll has a range to draw from.
    int total = 0;
    for (const Kind& k : kinds)
        total += k.available ? k.weight : 0;
    int roll = rng.below(total);
    for (const Kind& k : kinds) {
        if (!k.available)
            continue;
        // In a window with buttons only, the weights are 25, 5, 5 and 15, in all 50. A roll of 27
        // passes the first, is cut to 2, and falls within the 5 of a click on any control.
        if (roll < k.weight)
            return k.send();
        roll -= k.weight;
    }
    return pressKey(window, rng);
}

} // namespace monkey
