#include "orlinde/print/printjob.h"

#include "orlinde/print/printoutput.h"
#include "platform/messages.h"
#include "platform/surface/drawingsurface.h"

namespace orlinde {

bool printOneDocument(PrintOutput& out, QWidget* parent, const QString& title,
                      const std::function<void(platform::DrawingSurface&)>& paint)
{
    platform::DrawingSurface& page = out.page();
    paint(page);
    if (!out.documentBegun()) {
        platform::showMessage(parent, QStringLiteral("The printer could not begin the page. Nothing was printed."),
                              title);
        return false;
    }
    if (!page.endDoc()) {
        platform::showMessage(parent, QStringLiteral("The printer could not finish the page."), title);
        return false;
    }
    return true;
}

} // namespace orlinde
