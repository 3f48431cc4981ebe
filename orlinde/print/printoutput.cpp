#include "orlinde/print/printoutput.h"

#include <QPrinter>
#include "platform/dialogs.h"
#include "platform/printerpage.h"

namespace orlinde {

PrintOutput::~PrintOutput() = default;

namespace {

class SystemPrinter : public PrintOutput {
public:
    SystemPrinter() : printer_(QPrinter::HighResolution), page_(printer_) {}

    std::optional<int> askCopies(QWidget* parent) override
    {
        const platform::PrintChoice choice = platform::showPrinterDialog(parent, printer_, {}, true);
        if (choice.cancelled)
            return std::nullopt;
        return choice.copies;
    }
    platform::DrawingSurface& page() override { return page_; }
    bool documentBegun() const override { return page_.documentOpen(); }

private:
    QPrinter printer_;
    platform::PrinterPage page_;
};

} // namespace

std::unique_ptr<PrintOutput> systemPrinter()
{
    return std::make_unique<SystemPrinter>();
}

} // namespace orlinde
