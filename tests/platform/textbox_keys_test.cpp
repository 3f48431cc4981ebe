// SPDX-License-Identifier: GPL-3.0-or-later
// A focused text box (or a combo box typed into) keeps the editing keys and leaves every
// other key to the window's shortcuts: Ctrl+E, which a line edit takes as end of line,
// must reach the window's export.
#include <functional>
#include <utility>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"

using namespace platform;

namespace {

// A window with a text box, a combo box and shortcuts of its own, one of them on Ctrl+A,
// which the focused box must keep for select all.
class KeyWindow : public QWidget {
public:
    KeyWindow()
    {
        box = new TextBox(this, QStringLiteral("box"), QStringLiteral("38N"));   // owned by the window
        combo = new ComboBox(this, QStringLiteral("combo"), 0);                    // owned by the window
        combo->move(0, 40);
        combo->setText(QStringLiteral("Vega"));
        for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                                        QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_A)}) {
            auto* s = new QShortcut(key, this);   // owned by the window
            connect(s, &QShortcut::activated, this, [this, key] { fired << key.toString(); });
        }
        resize(300, 100);
    }
    TextBox* box = nullptr;
    ComboBox* combo = nullptr;
    QStringList fired;
};

class TextBoxKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    KeyWindow w;
};

TEST_F(TextBoxKeys, WindowCommandsWinOverAFocusedBox)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* shortcut;
    } rows[] = {
        {Qt::Key_F1, Qt::NoModifier, "F1"},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+P"},
        {Qt::Key_E, Qt::ControlModifier, "Ctrl+E"},
    };
    for (QWidget* focused : {static_cast<QWidget*>(w.box), static_cast<QWidget*>(w.combo)}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(focused->objectName().toStdString() + " " + row.shortcut);
            focused->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), focused);
            w.fired.clear();
            QTest::keyClick(focused, row.key, row.mods);
            EXPECT_EQ(w.fired, QStringList{QString::fromLatin1(row.shortcut)});
        }
    }
    EXPECT_EQ(w.box->text(), QStringLiteral("38N")) << "the keys typed nothing";
    EXPECT_EQ(w.combo->text(), QStringLiteral("Vega"));
}

// On an X11 desktop a line edit takes Ctrl+E as end of line and Ctrl+K as delete to
// the end, at the step where Qt asks the focused widget before trying the shortcuts;
// the offscreen platform binds neither. This box claims them there as a line edit on
// X11 does, so the rule is seen on every platform.
class X11StyleBox : public TextBox {
public:
    using TextBox::TextBox;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_E || key->key() == Qt::Key_K)) {
                e->accept();
                return true;
            }
        }
        return TextBox::event(e);
    }
};

TEST_F(TextBoxKeys, ABoxThatClaimsCtrlELeavesItToTheWindow)
{
    auto* box = new X11StyleBox(&w, QStringLiteral("x11"), QStringLiteral("38N"));   // owned by the window
    box->move(0, 70);
    box->show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(w.fired, QStringList{QStringLiteral("Ctrl+E")});
    EXPECT_EQ(box->text(), QStringLiteral("38N"));
}

TEST_F(TextBoxKeys, EditingKeysStayWithTheBox)
{
    w.box->setFocus();
    QApplication::processEvents();
    w.box->setCursorPosition(1);
    QTest::keyClick(w.box, Qt::Key_End);
    EXPECT_EQ(w.box->cursorPosition(), 3);
    QTest::keyClick(w.box, Qt::Key_Home);
    EXPECT_EQ(w.box->cursorPosition(), 0);
    QTest::keyClick(w.box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w.box->selectedText(), QStringLiteral("3"));

    QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.box->selectedText(), QStringLiteral("38N")) << "select all, not the window's Ctrl+A";
    QTest::keyClick(w.box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("38N"));
    QApplication::clipboard()->setText(QStringLiteral("45S"));
    QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.box->text(), QStringLiteral("45S"));
    QTest::keyClick(w.box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.box->text(), QStringLiteral("38N")) << "undo";
    QTest::keyClick(w.box, Qt::Key_End);
    QTest::keyClick(w.box, Qt::Key_Backspace);
    QTest::keyClicks(w.box, QStringLiteral("S"));
    EXPECT_EQ(w.box->text(), QStringLiteral("38S"));
    EXPECT_TRUE(w.fired.isEmpty()) << w.fired.join(' ').toStdString();

    // With the focus away from the boxes the window's own Ctrl+A fires.
    w.setFocus();
    QApplication::processEvents();
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.fired, QStringList{QStringLiteral("Ctrl+A")});
}

// A box that holds digits only: every way of pasting is checked against the text it
// would leave, and a refused paste leaves text and selection as they were.
TEST_F(TextBoxKeys, APasteTheBoxCannotHoldChangesNothing)
{
    int refused = 0;
    QObject::connect(w.box, &TextBox::pasteRefused, &w, [&refused] { ++refused; });
    w.box->setPasteCheck([](const QString& t) { return !t.isEmpty() && t.toInt() > 0 && t == QString::number(t.toInt()); });
    // Each route pastes the clipboard into the box holding "38" with "8" selected.
    // A drag moves the caret as it goes, so after a drop the selection is gone in any case.
    const struct {
        const char* route;
        std::function<void()> paste;
        bool keepsSelection = true;
    } routes[] = {
        {"Ctrl+V", [this] { QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [this] { QTest::keyClick(w.box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the context menu",
         [this] {
             QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), w.box->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(w.box, &menuEvent);
             auto* menu = w.box->findChild<QMenu*>();
             ASSERT_NE(menu, nullptr);
             auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
             ASSERT_NE(paste, nullptr);
             paste->trigger();
             menu->close();
             delete menu;   // closed, it would go only at the next event loop
         }},
        {"a drop",
         [this] {
             QMimeData data;
             data.setText(QApplication::clipboard()->text());
             // At the end of the text: the drop goes in after "38". Qt takes a drop only
             // after the drag has entered.
             const QPoint end(w.box->width() - 4, 5);
             QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(w.box, &enter);
             QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(w.box, &move);
             QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(w.box, &drop);
         },
         false},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        for (const auto& [clip, taken] : {std::pair{"x 5 T, z 45", false}, std::pair{"2 5", false}, std::pair{"2", true}}) {
            SCOPED_TRACE(clip);
            w.box->setText(QStringLiteral("38"));
            w.box->setFocus();
            w.box->setSelection(1, 1);
            QApplication::clipboard()->setText(QString::fromLatin1(clip));
            refused = 0;
            route.paste();
            EXPECT_EQ(refused, taken ? 0 : 1);
            if (taken) {
                EXPECT_TRUE(w.box->text() == "32" || w.box->text() == "382") << w.box->text().toStdString();
            } else {
                EXPECT_EQ(w.box->text(), "38");
                if (route.keepsSelection) {
                    EXPECT_EQ(w.box->selectedText(), "8");
                }
            }
        }
    }
    // Where the desktop keeps a selection (X11), the middle button pastes it at the caret.
    if (QApplication::clipboard()->supportsSelection()) {
        w.box->setText(QStringLiteral("38"));
        QApplication::clipboard()->setText(QStringLiteral("x 5 T"), QClipboard::Selection);
        refused = 0;
        QTest::mouseClick(w.box, Qt::MiddleButton, Qt::NoModifier, QPoint(w.box->width() - 4, 5));
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(w.box->text(), "38");
        QApplication::clipboard()->setText(QStringLiteral("2"), QClipboard::Selection);
        QTest::mouseClick(w.box, Qt::MiddleButton, Qt::NoModifier, QPoint(w.box->width() - 4, 5));
        EXPECT_EQ(w.box->text(), "382");
    }
    // Typing is not a paste: the check leaves it to the box's change event.
    w.box->setText(QStringLiteral("38"));
    w.box->setCursorPosition(2);
    QTest::keyClick(w.box, Qt::Key_X);
    EXPECT_EQ(w.box->text(), "38x");
    // Without a check a paste goes in as the line edit pastes.
    w.box->setPasteCheck({});
    w.box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("a 5 T"));
    QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.box->text(), "a 5 T");
}

TEST(TextEditingKeys, WhichKeysAreTheBoxs)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        bool editing;
    } rows[] = {
        {Qt::Key_A, Qt::NoModifier, "a", true},
        {Qt::Key_A, Qt::ShiftModifier, "A", true},
        {Qt::Key_Space, Qt::NoModifier, " ", true},
        {Qt::Key_A, Qt::ControlModifier, "\x01", true},     // select all
        {Qt::Key_C, Qt::ControlModifier, "\x03", true},     // copy
        {Qt::Key_X, Qt::ControlModifier, "\x18", true},     // cut
        {Qt::Key_V, Qt::ControlModifier, "\x16", true},     // paste
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", true},     // undo
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", true},   // redo
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "", true},
        {Qt::Key_Home, Qt::NoModifier, "", true},
        {Qt::Key_End, Qt::ShiftModifier, "", true},
        {Qt::Key_Delete, Qt::NoModifier, "", true},
        {Qt::Key_Backspace, Qt::ControlModifier, "", true},
        {Qt::Key_E, Qt::ControlModifier, "\x05", false},    // end of line to a line edit, export to the window
        {Qt::Key_K, Qt::ControlModifier, "\x0b", false},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "\x10", false},
        {Qt::Key_F1, Qt::NoModifier, "", false},
        {Qt::Key_Plus, Qt::ControlModifier, "+", false},    // zoom
        {Qt::Key_Left, Qt::AltModifier, "", false},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", false},
    };
    for (const auto& row : rows) {
        const QKeyEvent e(QEvent::KeyPress, row.key, row.mods, QString::fromLatin1(row.text));
        EXPECT_EQ(isTextEditingKey(e), row.editing) << QKeySequence(row.key | row.mods).toString().toStdString();
    }
}

} // namespace
