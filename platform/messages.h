// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal message boxes. The caption is the given title, else the program's title
// (QApplication::applicationDisplayName()).

#include <QString>

class QWidget;

namespace platform {

// The text and one OK button; returns when the user has pressed it.
void showMessage(QWidget* parent, const QString& text, const QString& title = {});
// Warning icon, OK and Cancel; true for OK (Escape or closing the box is Cancel).
bool askOkCancel(QWidget* parent, const QString& text, const QString& title = {});

// Unsaved work: Save, Discard and Cancel, Save the default (Escape or closing the box is Cancel).
enum class SaveAnswer { Save, Discard, Cancel };
SaveAnswer askSaveDiscardCancel(QWidget* parent, const QString& text, const QString& title = {});

} // namespace platform
