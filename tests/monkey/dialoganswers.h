// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random allowed answers to what a window opens: any button of a message box; the
// printer dialog cancelled, or accepted with 1 to 3 copies and its output sent to a PDF
// file in the monkey's temporary folder; file dialogs cancelled or given a name there
// (for opening: files saved earlier or hostile ones written for the purpose); the print
// preview closed or one of its tool buttons pressed; pop-up menus and lists left with
// Escape or a random row. Each returns a line that says what it did.

#include <QString>

class QWidget;

namespace monkey {

class Monkey;

QString answerPopup(QWidget* popup, Monkey& m);
QString answerDialog(QWidget* dialog, Monkey& m);

} // namespace monkey
