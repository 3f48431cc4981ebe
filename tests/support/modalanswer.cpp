// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
// Runs a timer beside a dialog that blocks the code under test. Each tick looks for the active
// modal or pop-up widget, hands the first one found to the stored answer, then watches that widget
// until it is gone or the time runs out. The functions further down build such answers and check
// by cast what kind of widget they were given.
constexpr int pollMs = 20;
}

ModalAnswer::ModalAnswer(Answer answer, int timeoutMs, Kind kind)
    : m_answer(std::move(answer)), m_kind(kind), m_remainingMs(timeoutMs)
{
    m_timer.setInterval(pollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
    m_timer.start();
}

ModalAnswer::~ModalAnswer() = default;

void ModalAnswer::poll()
{
    // Time is counted in ticks, not read from a clock: 5000 ms is 250 ticks of 20, and late ticks
    // stretch it.
    m_remainingMs -= pollMs;
    QWidget* w = m_kind == Kind::Popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    if (w && !m_answered) {
        m_answered = true;
        // A QPointer, so it turns null if the dialog is destroyed, which later ticks test for.
        m_seen = w;
        m_className = QString::fromLatin1(w->metaObject()->className());
        m_title = w->windowTitle();
        if (m_answer)
            m_answer(w);
        return;
    }
    if (m_answered && (!m_seen || !m_seen->isVisible())) {
        m_timer.stop();
        return;
    }
    if (m_remainingMs > 0)
        return;
    // Past the time: close whatever still waits, so the test fails instead of hanging.
    m_timer.stop();
    // With nothing answered yet, w is null here, so there is nothing to close.
    QWidget* stuck = m_answered ? m_seen.data() : w;
    if (auto* d = qobject_cast<QDialog*>(stuck))
        d->reject();
    else if (stuck)
        stuck->close();
}

ModalAnswer::Answer pressMessageButton(int standardButton)
{
    return [standardButton](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        if (QAbstractButton* b = box->button(QMessageBox::StandardButton(standardButton)))
            b->click();
    };
}

ModalAnswer::Answer rejectDialog()
{
    return [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else if (auto* m = qobject_cast<QMenu*>(w))
            m->close();
    };
}

ModalAnswer::Answer acceptDialog()
{
    return [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->accept();
    };
}

ModalAnswer::Answer typeFileName(const QString& folder, const QString& name)
{
    return [folder, name](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        // ASSERT_NE returns from this lambda only; the widget then stays open until the timeout
        // closes it.
        ASSERT_NE(d, nullptr);
        d->setDirectory(folder);
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

} // namespace testsupport
