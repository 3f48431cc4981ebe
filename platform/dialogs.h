// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer dialog and the dialogs that choose a file to save or to open. A cancelled dialog is reported distinctly; callers
// that follow the classic error convention know it by cancelError.

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace platform {

constexpr int cancelError = 32755;

struct PrintChoice {
    bool cancelled;
    int copies;   // from the printer after the dialog, 1 .. 32767
};
// The copies are the caller's to make, one document each: the printer is left at one
// copy, or the print system would print every document that many times again.
// Whether the printer dialog offers "Print to File (PDF)" beside the printers.
enum class PrintToFile { Refused, Offered };
// The printer dialog on printer; pagesOneToOne offers the page range 1 to 1 only and no
// selection, and printing to a file only when toFile says so.
PrintChoice showPrinterDialog(QWidget* parent, QPrinter& printer, const QString& title = {},
                              bool pagesOneToOne = false, PrintToFile toFile = PrintToFile::Refused);

struct SaveChoice {
    bool cancelled;
    QString fileName;
    int fileType = 0;   // the file type chosen: its place in the classic filter, from 0
};
// classicFilter: "Text Files|*.txt|All Files|*.*". A chosen name without an extension
// takes the one of the file type chosen in the dialog (its first pattern's); for a type
// such as "All Files" that names none, defaultExtension ".txt" (or "txt"), which also
// picks the type shown first. Replacing an existing file is confirmed, by the dialog or,
// for a name the desktop's dialog gave without its extension, by a question after it.
SaveChoice showSaveDialog(QWidget* parent, const QString& title, const QString& classicFilter,
                          const QString& defaultExtension);

struct OpenChoice {
    bool cancelled;
    QString fileName;
};
// The file dialogs are the desktop's own where it offers them (its platform theme, or the
// desktop portal), Qt's own where it offers none. With SUITE_QT_FILE_DIALOGS=1 in the
// environment they are always Qt's own: the tests answer them through its widgets.
bool qtFileDialogsOnly();

// An existing file to read, with the same classic filter as the save dialog.
OpenChoice showOpenDialog(QWidget* parent, const QString& title, const QString& classicFilter);

// "Text Files|*.txt|All Files|*.*" as Qt name filters: "Text Files (*.txt)",
// "All Files (*)" (every file, as "*.*" meant). A trailing name without patterns is dropped.
QStringList qtNameFilters(const QString& classicFilter);

} // namespace platform
