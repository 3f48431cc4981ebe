// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/label.h"

#include "platform/controls/widgetcolors.h"

namespace platform {

// Ampersands pair up from the left, so "A&&&B" shows as "A&B": the first two make one and the
// third is dropped.
QString shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

Label::Label(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(parent), m_caption(caption)
{
    setObjectName(name);
    // Without this QLabel guesses the format, and a caption holding tags such as "<b>" could show
    // as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel::setText(shownCaption(caption));
    applyDefaultColors(this);
}

void Label::setCaption(const QString& caption)
{
    // Raw captions are compared, so going from "A&B" to "AB" raises change() though the shown text
    // stays "AB".
    if (caption == m_caption)
        return;
    m_caption = caption;
    QLabel::setText(shownCaption(caption));
    emit change();
}

void Label::setTransparent(bool transparent)
{
    m_transparent = transparent;
    setAutoFillBackground(!transparent);
    setAttribute(Qt::WA_NoSystemBackground, transparent);
    refreshTextColor(this);
    update();
}

void Label::setAlignmentCentred(bool centred)
{
    // setAlignment() replaces both directions at once, so the top flag has to be given again here.
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::refresh()
{
    repaint();
}

} // namespace platform
