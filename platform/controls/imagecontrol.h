// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control: shows a stored picture at its top-left corner, unscaled.

#include <QImage>
#include <QLabel>

namespace platform {

class ImageControl : public QLabel {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& name);

    void setPicture(const QImage& picture);
    QImage picture() const { return m_picture; }

private:
    QImage m_picture;
};

} // namespace platform
