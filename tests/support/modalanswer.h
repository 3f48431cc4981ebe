// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the next modal dialog (or pop-up menu) that opens, so tests can drive code
// that waits on a person. Polls QApplication::activeModalWidget() from a timer while the
// code under test sits in the dialog's exec(), as Qt's own message-box tests do.
//
//   ModalAnswer answer([](QWidget* w) { ...inspect w, then accept or reject it... });
//   showMessage(nullptr, "Hi");          // returns once the answer has closed the box
//   EXPECT_TRUE(answer.answered());
//
// A dialog the answer leaves open is rejected after the timeout, so a test never hangs.

#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace testsupport {

class ModalAnswer : public QObject {
    Q_OBJECT
public:
    enum class Kind { Modal, Popup };
    using Answer = std::function<void(QWidget* dialog)>;

    explicit ModalAnswer(Answer answer, int timeoutMs = 5000, Kind kind = Kind::Modal);
    ~ModalAnswer() override;

    bool answered() const { return m_answered; }
    // The dialog's class name and window title as seen when it was answered.
    QString className() const { return m_className; }
    QString title() const { return m_title; }

private:
    void poll();
    Answer m_answer;
    Kind m_kind;
    QTimer m_timer;
    int m_remainingMs;
    QPointer<QWidget> m_seen;
    bool m_answered = false;
    QString m_className;
    QString m_title;
};

// Ready-made answers.
// Presses the message box button with this standard button value (QMessageBox::Ok...).
ModalAnswer::Answer pressMessageButton(int standardButton);
ModalAnswer::Answer rejectDialog();
ModalAnswer::Answer acceptDialog();
// Answers a file dialog as a user would: in `folder`, types `name` and presses Return.
ModalAnswer::Answer typeFileName(const QString& folder, const QString& name);

} // namespace testsupport
