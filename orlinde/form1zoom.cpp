// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window at a zoom: its controls and fonts through suite::FormZoom, and the
// diagram drawn afresh at each step. `pic` keeps its twips, so the centre, the radius
// and the mouse's readings are the same at every zoom; only the pixels are more.
#include "orlinde/form1.h"

#include "platform/picturebox.h"
#include "sphere/bodysymbols.h"

namespace orlinde {

void Form1::connectZoom()
{
    zoom_ = new suite::FormZoom(this, startZoom_);
    // A zoom kept in the settings is in force already: start-up draws at it.
    connect(zoom_, &suite::FormZoom::zoomChanged, this, &Form1::zoomChange);
}

void Form1::zoomChange()
{
    // The symbol boxes' pictures afresh at the box's new ratio: an image carried from
    // ratio to ratio blurs its pixels, and the diagram reads the colours from them.
    for (int k = 0; k < sphere::bodySymbolCount; ++k)
        if (platform::PictureBox* sym = ui.symbol[k])
            sym->setPicture(sphere::bodySymbolPicture(k));
    redrawDiagram();
    ui.pic->refresh();
}

} // namespace orlinde
