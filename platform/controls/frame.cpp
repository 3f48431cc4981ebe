// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/frame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>
#include "platform/controls/widgetcolors.h"

namespace platform {

namespace {

constexpr int kCaptionIndent = 6;    // pixels from the frame's left edge to the caption's gap
constexpr int kCaptionPadding = 2;   // pixels of gap either side of the caption text

} // namespace

Frame::Frame(QWidget* parent, const QString& name, const QString& caption)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    applyDefaultColors(this);
}

int Frame::borderTop() const
{
    return title().isEmpty() ? 0 : fontMetrics().height() / 2;
}

QRect Frame::captionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics fm = fontMetrics();
    const int textWidth = fm.horizontalAdvance(title(), Qt::TextShowMnemonic);
    return {kCaptionIndent, 0, textWidth + 2 * kCaptionPadding, fm.height()};
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The background is the frame's own colour (auto-filled); the border is an etched
    // groove, a dark line with a light one inside it.
    const QRect box = rect().adjusted(0, borderTop(), 0, 0);
    if (box.width() >= 2 && box.height() >= 2)
        qDrawShadeRect(&p, box, palette(), true, 1, 0);
    const QRect caption = captionRect();
    if (caption.isEmpty())
        return;
    p.fillRect(caption, palette().brush(QPalette::Window));
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    style()->drawItemText(&p, caption, flags, palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace platform
