// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A diagram window built in-process after its start-up, and pixel queries on `pic`'s
// backing image (inner area, one pixel per 15 twips).

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <QImage>
#include <QPointF>
#include "orlinde/form1.h"
#include "support/pixels.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/picturebox.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/textbox.h"

namespace form1test {

using namespace pixeltest;

inline double radians(double deg) { return deg * std::numbers::pi / 180.0; }

class Window {
public:
    Window() : form(std::make_unique<orlinde::Form1>()) {}

    orlinde::Form1& f() { return *form; }
    const orlinde::Form1Controls& ui() const { return form->controls(); }
    const QImage& image() const { return ui().pic->image(); }

    Rgb at(int x, int y) const { return pixelAt(image(), x, y); }

    // Centre and radius of the diagram in image pixels.
    QPointF centre() const
    {
        return {form->state().diagCenterX / 15.0, form->state().diagCenterY / 15.0};
    }
    double radius() const { return form->state().diagRadius / 15.0; }

    // The point at `dist` radii from the centre in the direction of angle a laid off
    // from N (left) towards Z (up).
    QPointF fromNorth(double a, double dist) const
    {
        return centre() + QPointF(-dist * radius() * std::cos(radians(a)),
                                  -dist * radius() * std::sin(radians(a)));
    }

    // Whether a pixel matching pred lies within `r` pixels of p.
    bool near(QPointF p, double r, const std::function<bool(Rgb)>& pred) const
    {
        return nearPixel(image(), p, r, pred);
    }

    std::unique_ptr<orlinde::Form1> form;
};

} // namespace form1test
