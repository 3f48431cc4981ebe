// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label. The caption is shown with "&&" as "&" (a lone "&" marks nothing and is not
// shown); words wrap within the label; text stands at the top left, or centred.
// Opaque by default, filling with its background colour (in a frame, until given a
// colour of its own, the frame's); transparent shows what lies beneath (a drawing in a
// picture box). setCaption() raises change() before it returns
// when the caption differs; QLabel::setText() bypasses both the caption and the event.

#include <QLabel>

namespace platform {

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    void setAlignmentCentred(bool centred);
    // Repaints now rather than when control returns to the event loop.
    void refresh();

signals:
    void change();

private:
    QString m_caption;
    bool m_transparent = false;
};

// The text shown for a caption: "&&" becomes "&" and a lone "&" is dropped.
QString shownCaption(const QString& caption);

} // namespace platform
