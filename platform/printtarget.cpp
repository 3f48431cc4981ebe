// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printtarget.h"

#include <QFile>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include "platform/files/checkedfile.h"
#include "platform/surface/printerpage.h"

namespace platform {

PrintTarget::~PrintTarget() = default;

bool PrintTarget::endDocument()
{
    return page().endDoc();
}

namespace {

class SystemPrinter : public PrintTarget {
public:
    SystemPrinter(const QString& title, PrintToFile toFile) : title_(title), toFile_(toFile) { renew(); }

    std::optional<int> askCopies(QWidget* parent) override
    {
        renewIfStuck();
        // The dialog offers the file the user chose last, not the temporary one.
        if (!fileTarget_.isEmpty())
            printer_->setOutputFileName(fileTarget_);
        fileTarget_.clear();
        const PrintChoice choice = showPrinterDialog(parent, *printer_, title_, true, toFile_);
        if (choice.cancelled)
            return std::nullopt;
        spoolFileOutput();
        return choice.copies;
    }
    bool endDocument() override
    {
        bool ok = page_->endDoc();
        if (fileTarget_.isEmpty())
            return ok;
        const QString spooled = printer_->outputFileName();
        if (ok) {
            const std::variant<QByteArray, QString> bytes = readFileBytes(spooled, maxDocumentBytes);
            ok = std::holds_alternative<QByteArray>(bytes) && writeFileWhole(fileTarget_, std::get<QByteArray>(bytes)).ok();
        }
        QFile::remove(spooled);
        return ok;
    }
    DrawingSurface& page() override
    {
        renewIfStuck();
        return *page_;
    }
    bool documentBegun() const override { return page_->documentOpen(); }

private:
    void renew()
    {
        page_.reset();
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        page_ = std::make_unique<PrinterPage>(*printer_);
    }
    // Between documents only.
    void renewIfStuck()
    {
        if (!page_->documentOpen() && !printerReusable(*printer_))
            renew();
    }

    // Qt's printer writes a file straight onto the chosen one, so that a full disk would
    // leave a torn document there: it writes into a folder of its own instead.
    void spoolFileOutput()
    {
        const QString target = printer_->outputFileName();
        if (target.isEmpty())
            return;
        if (!spool_)
            spool_ = std::make_unique<QTemporaryDir>();
        if (!spool_->isValid())
            return;   // nowhere to spool: the document goes to the file directly
        fileTarget_ = target;
        printer_->setOutputFileName(spool_->filePath(QStringLiteral("document")));
    }

    static constexpr qint64 maxDocumentBytes = 1024 * kMiB;
    QString title_;
    PrintToFile toFile_;
    QString fileTarget_;   // the file chosen in the dialog, while its document is spooled
    std::unique_ptr<QTemporaryDir> spool_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrinterPage> page_;   // draws on *printer_
};

} // namespace

std::unique_ptr<PrintTarget> systemPrinter(const QString& dialogTitle, PrintToFile toFile)
{
    return std::make_unique<SystemPrinter>(dialogTitle, toFile);
}

PrinterPageTarget::PrinterPageTarget(PrinterPage& page, int copies) : page_(page), copies_(copies) {}

std::optional<int> PrinterPageTarget::askCopies(QWidget*)
{
    return copies_;
}

DrawingSurface& PrinterPageTarget::page()
{
    return page_;
}

bool PrinterPageTarget::documentBegun() const
{
    return page_.documentOpen();
}

} // namespace platform
