// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printpreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include "platform/surface/printerpage.h"

namespace platform {

namespace {

// A printer page whose endDoc() only closes the copy: the preview's printer holds one
// document, and a new one begun on it would throw away the pages before it.
class PreviewPage : public PrinterPage {
public:
    using PrinterPage::PrinterPage;

    bool endDoc() override
    {
        flush();
        if (documentOpen())
            pageEnded_ = true;
        return true;
    }

    // Ends the one real document once `paint` is done.
    bool finish() { return PrinterPage::endDoc(); }

protected:
    QPainter* beginPaint() override
    {
        if (pageEnded_) {
            pageEnded_ = false;
            if (!newPage())
                return nullptr;
        }
        return PrinterPage::beginPaint();
    }

private:
    bool pageEnded_ = false;
};

// Qt's own Print of the preview prints its one document on its printer: the copies
// multiplied by the print system, no failure told. The action is found by its text, as
// Qt gives it no name.
QAction* previewPrintAction(QPrintPreviewDialog& dialog)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

bool showPrintPreview(QWidget* parent, const QString& title,
                      const std::function<void(PrinterPage& page)>& paint,
                      const std::function<void()>& print, const std::optional<QPageSize>& paper)
{
    QPrinter printer(QPrinter::HighResolution);
    if (paper)
        printer.setPageSize(*paper);
    QPrintPreviewDialog dialog(&printer, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* target) {
        if (!target || !paint)
            return;
        PreviewPage page(*target);
        paint(page);
        page.finish();
    });
    bool printChosen = false;
    if (QAction* action = previewPrintAction(dialog)) {
        QObject::disconnect(action, nullptr, &dialog, nullptr);
        action->setEnabled(bool(print));
        QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &printChosen] {
            printChosen = true;
            dialog.accept();
        });
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // After the preview has closed, so that the job's dialogs and messages stand alone.
    if (printChosen && print)
        print();
    return accepted;
}

} // namespace platform
