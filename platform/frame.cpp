/*
 * Builds a named group box, captioned if asked, and applies the default colours.
 */
#include "platform/frame.h"

#include "platform/widgetcolors.h"

namespace platform {

Frame::Frame(QWidget* parent, const QString& name, const QString& caption)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    applyDefaultColors(this);
}

} // namespace platform
