// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/print/printjob.h"

#include <QCoreApplication>
#include "platform/printtarget.h"
#include "platform/surface/drawingsurface.h"

namespace orlinde {

// Paints first and only then asks whether the document was begun, because the drawing is what
// begins it. If it was not, endDocument is never called. The output's own explanation is
// preferred; an empty one gives way to a general message.
bool printOneDocument(platform::PrintTarget& out, const std::function<void(const QString&)>& say,
                      const std::function<void(platform::DrawingSurface&)>& paint)
{
    paint(out.page());
    if (!out.documentBegun()) {
        say(QCoreApplication::translate("orlinde::PrintJob", "The printer could not begin the page. Nothing was printed."));
        return false;
    }
    if (!out.endDocument()) {
        const QString why = out.endProblem();
        say(why.isEmpty() ? QCoreApplication::translate("orlinde::PrintJob", "The printer could not finish the page.") : why);
        return false;
    }
    return true;
}

} // namespace orlinde
