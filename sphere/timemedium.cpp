// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <memory>
#include "sphere/bodysymbols.h"
#include "sphere/timefigures.h"
#include "platform/surface/imagesurface.h"

namespace sphere {

// Supplies the settings and the symbol surfaces the time diagram is drawn with. The screen medium
// is the struct's defaults, held once and handed out by reference, while the paper medium is a
// changed copy made on each call. The symbol source looks up surfaces in a table built on first
// use.
const TimeMedium& screenTimeMedium()
{
    static const TimeMedium screen{};
    return screen;
}

TimeMedium paperTimeMedium()
{
    TimeMedium paper;
    paper.clearFirst = false;
    paper.foreColor = std::nullopt;
    paper.circleWidth = 0;
    paper.discFilled = false;
    paper.tickLength = 0.1f;   // inches, whatever the radius
    paper.symbols = SymbolDots::PointBoxes;
    return paper;
}

SymbolSource builtInSymbols()
{
    // Built once and kept for the program's life; read-only after that.
    static const auto surfaces = [] {
        std::array<std::shared_ptr<platform::ImageSurface>, bodySymbolCount> out;
        for (int k = 0; k < bodySymbolCount; ++k) {
            const QImage pic = bodySymbolPicture(k);
            auto s = std::make_shared<platform::ImageSurface>(pic.width(), pic.height());
            s->setPicture(pic);
            s->setScaleMode(platform::ScaleMode::Pixels);
            out[std::size_t(k)] = s;
        }
        return out;
    }();
    // The table is static, so the lambda captures nothing, and the table keeps ownership of the
    // surfaces it points to.
    return [](int index) -> platform::DrawingSurface* {
        // drawBodySymbol takes null as nothing to draw.
        if (index < 0 || index >= bodySymbolCount)
            return nullptr;
        return surfaces[std::size_t(index)].get();
    };
}

} // namespace sphere
