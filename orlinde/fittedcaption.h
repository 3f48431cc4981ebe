// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A caption that must stay in sight within its label's rectangle (a refusal, a note, the
// Sight window's header) at every zoom: words wrap, and a caption too long for the
// rectangle is shown cut, with "…" at the end of the last line that fits, never with a
// line below the label's edge. The label keeps the whole caption (and shows it as its
// tip), so nothing the program says is lost.

#include <QFont>
#include <QSize>
#include <QString>

namespace platform {
class Label;
}

namespace orlinde {

// `text` when it fits `size` (pixels) in `font`, word-wrapped as a label wraps it;
// else its longest beginning, cut at a blank where one lies near the end, followed by
// "…", that fits. Empty when not even "…" fits.
QString fittingText(const QFont& font, QSize size, const QString& text);

// Whether `text` in `font`, word-wrapped within `size`, lies inside it.
bool textFits(const QFont& font, QSize size, const QString& text);

// Sets the label's caption and tip, and shows what fits of it.
void setFittedCaption(platform::Label& label, const QString& caption);
// Shows again what fits of the caption, after the label's font or size changed.
void refitCaption(platform::Label& label);

} // namespace orlinde
