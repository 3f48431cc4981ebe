// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One printed document by the program's print rule: drawn on the print output and
// ended there; a page that could not be begun or ended is reported once, and the job
// goes no further.

#include <functional>
#include <QString>

namespace platform {
class DrawingSurface;
class PrintTarget;
}

namespace orlinde {

// True when the document was begun and ended; `say` shows the one message of a failure.
bool printOneDocument(platform::PrintTarget& out, const std::function<void(const QString&)>& say,
                      const std::function<void(platform::DrawingSurface&)>& paint);

} // namespace orlinde
