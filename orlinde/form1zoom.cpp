// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window at a zoom: its controls and fonts through suite::FormZoom, and the
// diagram drawn afresh at each step and on a screen of another pixel ratio. `pic` keeps its twips, so the centre, the radius
// and the mouse's readings are the same at every zoom; only the pixels are more.
#include "orlinde/form1.h"

#include "platform/picturebox.h"
#include "sphere/bodysymbols.h"

namespace orlinde {

void Form1::connectZoom()
{
    zoom_ = new suite::FormZoom(this, startZoom_);
    // A zoom kept in the settings is in force already: start-up draws at it.
    connect(zoom_, &suite::FormZoom::zoomChanged, this, &Form1::pictureScaleChange);
    // The zoom and the screen's ratio combine: a screen of another ratio draws it again
    // too. Queued, so that a zoom (which changes the ratio on its way) draws once, when
    // the whole form is at the new step.
    connect(
        ui.pic, &platform::PictureBox::pixelRatioChanged, this,
        [this] {
            if (ui.pic->pixelRatio() != drawnRatio_)
                pictureScaleChange();
        },
        Qt::QueuedConnection);
}

void Form1::pictureScaleChange()
{
    // The symbol boxes' pictures afresh at the box's new ratio: an image carried from
    // ratio to ratio blurs its pixels, and the diagram reads the colours from them.
    for (int k = 0; k < sphere::bodySymbolCount; ++k)
        if (platform::PictureBox* sym = ui.symbol[k])
            sym->setPicture(sphere::bodySymbolPicture(k));
    drawnRatio_ = ui.pic->pixelRatio();
    redrawDiagram();
    ui.pic->refresh();
}

} // namespace orlinde
