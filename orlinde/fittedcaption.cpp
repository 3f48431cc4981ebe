// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/fittedcaption.h"

#include <QFontMetrics>
#include "platform/controls/label.h"

namespace orlinde {

namespace {

constexpr int wrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const QChar ellipsis(0x2026);

} // namespace

bool textFits(const QFont& font, QSize size, const QString& text)
{
    if (text.isEmpty())
        return true;
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    const QRect box(0, 0, size.width(), size.height());
    const QRect needed = QFontMetrics(font).boundingRect(box, wrapFlags, text);
    return needed.width() <= size.width() && needed.height() <= size.height();
}

QString fittingText(const QFont& font, QSize size, const QString& text)
{
    if (textFits(font, size, text))
        return text;
    // The longest beginning that fits with the ellipsis: fitting only shrinks as the
    // beginning grows, so halving finds it.
    qsizetype fits = -1, low = 0, high = text.size() - 1;
    while (low <= high) {
        const qsizetype mid = (low + high) / 2;
        if (textFits(font, size, text.left(mid).trimmed() + ellipsis)) {
            fits = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    if (fits < 0)
        return {};
    QString shown = text.left(fits);
    // Cut at a word where one ends in the last quarter, so no word is left half.
    const qsizetype blank = shown.lastIndexOf(QLatin1Char(' '));
    if (blank > fits * 3 / 4)
        shown.truncate(blank);
    return shown.trimmed() + ellipsis;
}

void setFittedCaption(platform::Label& label, const QString& caption)
{
    label.setCaption(caption);
    refitCaption(label);
}

void refitCaption(platform::Label& label)
{
    // QLabel::setText shows the text and leaves the caption whole (platform/controls/label.h).
    label.QLabel::setText(fittingText(label.font(), label.contentsRect().size(), platform::shownCaption(label.caption())));
}

} // namespace orlinde
