// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printtarget.h"

#include <QPrinter>
#include <QString>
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
        const PrintChoice choice = showPrinterDialog(parent, *printer_, title_, true, toFile_);
        if (choice.cancelled)
            return std::nullopt;
        return choice.copies;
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

    QString title_;
    PrintToFile toFile_;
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
