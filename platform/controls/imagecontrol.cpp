// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/imagecontrol.h"

#include <QPixmap>

namespace platform {

ImageControl::ImageControl(QWidget* parent, const QString& name)
    : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
}

void ImageControl::setPicture(const QImage& picture)
{
    // The image is kept beside the pixmap, whose conversion may change its format, so picture()
    // returns what was given.
    m_picture = picture;
    // A null picture clears the label.
    setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

} // namespace platform
