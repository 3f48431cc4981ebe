// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ModalAnswer for the printer dialog: Print, with the dialog's printer writing a PDF
// file, so that a test prints for real without a printer and never on one the machine has.

#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include "support/modalanswer.h"

namespace testsupport {

inline ModalAnswer::Answer printToPdf(const QString& file)
{
    return [file](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        if (!dialog)
            return;
        QPrinter* printer = dialog->printer();
        // Accepting sets the printer up from the dialog; the file is chosen after that.
        dialog->accept();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    };
}

} // namespace testsupport
