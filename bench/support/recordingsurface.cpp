// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingsurface.h"

#include <cmath>
#include "platform/picturebox.h"

namespace bench {

// Figures and clears are appended to one list, steps_, as they are drawn, so its order is the
// order to replay them in. A surface can first be matched to a picture box or to another surface's
// settings.
RecordingSurface::RecordingSurface(int widthPx, int heightPx, double pixelRatio)
    : platform::ImageSurface(widthPx, heightPx)
{
    setPixelRatio(pixelRatio);
}

RecordingSurface RecordingSurface::like(const platform::PictureBox& box)
{
    const QImage& image = box.image();
    const double ratio = box.pixelRatio();
    // QImage sizes are in device pixels, so dividing by the ratio gives the logical size: 450
    // pixels at ratio 1.5 make 300. Rounding settles quotients that aren't whole, as 401 / 1.5 =
    // 267.33 gives 267.
    return RecordingSurface(int(std::lround(image.width() / ratio)), int(std::lround(image.height() / ratio)), ratio);
}

void RecordingSurface::copySettings(const platform::DrawingSurface& from)
{
    // A user scale is defined by its four numbers, which the mode alone would not carry over.
    if (from.scaleMode() == platform::ScaleMode::User)
        setUserScale(from.scaleLeft(), from.scaleTop(), from.scaleWidth(), from.scaleHeight());
    else
        setScaleMode(from.scaleMode());
    // The position is in scale units, so it is set after the scale.
    setCurrentX(from.currentX());
    setCurrentY(from.currentY());
    setForeColor(from.foreColor());
    setBackColor(from.backColor());
    setFillStyle(from.fillStyle());
    setFillColor(from.fillColor());
    setDrawWidth(from.drawWidth());
    setDrawStyle(from.drawStyle());
    setDrawMode(from.drawMode());
    setFont(from.font());
}

void RecordingSurface::clearDevice(platform::Color background)
{
    // The base class still clears the image; earlier steps stay in the list until forget().
    platform::ImageSurface::clearDevice(background);
    RecordedStep step;
    step.kind = RecordedStep::Kind::Clear;
    step.background = background;
    steps_.push_back(step);
}

void RecordingSurface::record(const platform::PagePrimitive& primitive)
{
    // Kind keeps its default, Figure; the primitive is copied, so the step doesn't depend on the
    // caller's object.
    RecordedStep step;
    step.figure = primitive;
    steps_.push_back(std::move(step));
}

} // namespace bench
