// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiztest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace quiztest {

ModalDriver::ModalDriver(EventLog& log, Step step, int limitMs)
    : log_(log), step_(std::move(step)), remainingMs_(limitMs)
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::poll()
{
    remainingMs_ -= 5;
    QWidget* w = QApplication::activeModalWidget();
    if (remainingMs_ <= 0) {
        timedOut_ = true;
        if (w)
            w->close();
        return;
    }
    if (!w || !w->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        log_.events.append(QStringLiteral("message ") + box->text());
        log_.captions.append(box->windowTitle());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        return;
    }
    // One step at a time in each window; a window the step opens is stepped meanwhile.
    // The step runs from a timer of its own: Qt never fires a timer again while its
    // handler runs, and this one must keep polling the step's message boxes.
    if (step_ && !stepping_.contains(w)) {
        stepping_.append(w);
        ++steps_;
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, &timer_, [this, target, w] {
            if (target)
                step_(target);
            stepping_.removeOne(w);
        });
    }
}

} // namespace quiztest
