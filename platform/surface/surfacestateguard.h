// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves the drawing settings of a surface (colours, width, style, mode, fill, font) and
// puts them back when it goes out of scope, so a figure that changes them for a few
// strokes cannot leave them changed for the next figure. The pen position and the
// scale are not part of it: figures move the pen on purpose.

#include "platform/surface/drawingsurface.h"

namespace platform {

class SurfaceStateGuard {
public:
    explicit SurfaceStateGuard(DrawingSurface& s)
        : s_(s), fore_(s.foreColor()), fill_(s.fillColor()), width_(s.drawWidth()),
          style_(s.drawStyle()), mode_(s.drawMode()), fillStyle_(s.fillStyle()), font_(s.font())
    {
    }
    ~SurfaceStateGuard()
    {
        s_.setForeColor(fore_);
        s_.setFillColor(fill_);
        s_.setDrawWidth(width_);
        s_.setDrawStyle(style_);
        s_.setDrawMode(mode_);
        s_.setFillStyle(fillStyle_);
        s_.setFont(font_);
    }
    SurfaceStateGuard(const SurfaceStateGuard&) = delete;
    SurfaceStateGuard& operator=(const SurfaceStateGuard&) = delete;

private:
    DrawingSurface& s_;
    Color fore_;
    Color fill_;
    int width_;
    DrawStyle style_;
    DrawMode mode_;
    FillStyle fillStyle_;
    QFont font_;
};

} // namespace platform
