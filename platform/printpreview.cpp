#include "platform/printpreview.h"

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

} // namespace

bool showPrintPreview(QWidget* parent, const QString& title,
                      const std::function<void(PrinterPage& page)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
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
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
