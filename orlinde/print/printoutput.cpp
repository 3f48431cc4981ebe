#include "orlinde/print/printoutput.h"

#include <QPrinter>
#include "platform/dialogs.h"
#include "platform/surface/printerpage.h"

namespace orlinde {

PrintOutput::~PrintOutput() = default;

namespace {

class SystemPrinter : public PrintOutput {
public:
    SystemPrinter() { renew(); }

    std::optional<int> askCopies(QWidget* parent) override
    {
        renewIfStuck();
        // A file is offered beside the printers: without a printer installed it is
        // the only way to print.
        const platform::PrintChoice choice =
            platform::showPrinterDialog(parent, *printer_, {}, true, platform::PrintToFile::Offered);
        if (choice.cancelled)
            return std::nullopt;
        return choice.copies;
    }
    platform::DrawingSurface& page() override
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
        page_ = std::make_unique<platform::PrinterPage>(*printer_);
    }
    // Between documents only: a job that could not begin leaves the printer unusable.
    void renewIfStuck()
    {
        if (!page_->documentOpen() && !platform::printerReusable(*printer_))
            renew();
    }

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<platform::PrinterPage> page_;   // draws on *printer_
};

} // namespace

std::unique_ptr<PrintOutput> systemPrinter()
{
    return std::make_unique<SystemPrinter>();
}

} // namespace orlinde
