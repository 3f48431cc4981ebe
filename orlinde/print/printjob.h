#pragma once
// One printed document by the program's print rule: drawn on the print output and
// ended there; a page that could not be begun or ended is reported once, in a message
// captioned `title`, and the job goes no further.

#include <functional>
#include <QString>

class QWidget;

namespace platform {
class DrawingSurface;
}

namespace orlinde {

class PrintOutput;

// True when the document was begun and ended.
bool printOneDocument(PrintOutput& out, QWidget* parent, const QString& title,
                      const std::function<void(platform::DrawingSurface&)>& paint);

} // namespace orlinde
