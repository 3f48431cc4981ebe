// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame: a container, with or without a caption. Its children are placed in twips
// relative to its top-left corner (place()), as on a form. It is drawn as a classic
// frame: an etched border whose top line the caption interrupts, near its left end,
// over the frame's own background (no band above the border, no tinted interior).

#include <QGroupBox>

namespace platform {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = {});

    // Pixels from the frame's top to its border line: half the caption's height, 0
    // without a caption.
    int borderTop() const;
    // Where the caption stands, in the frame's pixels (empty without a caption).
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
