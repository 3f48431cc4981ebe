// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image surface that also keeps every figure drawn on it, in order, with the clears
// between them: the figures a program draws, taken through the surface API alone, so
// that a benchmark can draw the same figures again through a bare QPainter (floor.h).

#include <vector>
#include "platform/surface/imagesurface.h"
#include "platform/surface/pageprimitive.h"

namespace platform {
class PictureBox;
}

namespace bench {

struct RecordedStep {
    enum class Kind { Clear, Figure };
    Kind kind = Kind::Figure;
    platform::Color background = 0;   // Clear: the colour cleared to
    platform::PagePrimitive figure;   // Figure: in inches from the top-left
};

class RecordingSurface : public platform::ImageSurface {
public:
    using platform::ImageSurface::ImageSurface;

    RecordingSurface(int widthPx, int heightPx, double pixelRatio);
    // One of the picture box's logical size and pixel ratio.
    static RecordingSurface like(const platform::PictureBox& box);

    const std::vector<RecordedStep>& steps() const { return steps_; }
    void forget() { steps_.clear(); }

    // Takes the scale, pen and drawing settings of another surface, so that a drawing
    // that starts from them starts alike here.
    void copySettings(const platform::DrawingSurface& from);

protected:
    void clearDevice(platform::Color background) override;
    bool recordsPrimitives() const override { return true; }
    void record(const platform::PagePrimitive& primitive) override;

private:
    std::vector<RecordedStep> steps_;
};

} // namespace bench
