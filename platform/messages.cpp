// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

// Builds each box on the stack, runs it modally and turns the button pressed into a plain answer.
// An empty title falls back to the application's display name through captionOr.
QString captionOr(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

} // namespace

void showMessage(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, captionOr(title), text, QMessageBox::Ok, parent);
    // Without this Qt guesses the format, and text that looks like HTML would be shown as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool askOkCancel(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, captionOr(title), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    // Enter accepts, while Escape is tied to Cancel below, so dismissing the box does not count as
    // consent.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

SaveAnswer askSaveDiscardCancel(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, captionOr(title), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    // Anything but an explicit Save or Discard counts as Cancel, so unsaved work is given up only
    // by pressing Discard.
    default:
        return SaveAnswer::Cancel;
    }
}

} // namespace platform
