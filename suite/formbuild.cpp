// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/formbuild.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "suite/fonts.h"

namespace suite {

// Sizes and places a form's window from its designed twips, and supplies the designed font.
void placeWindow(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw, bool fixed)
{
    const int width = platform::twipsToPixels(widthTw);
    const int height = platform::twipsToPixels(heightTw);
    if (fixed)
        w->setFixedSize(width, height);
    else
        w->resize(width, height);
    QPoint at(platform::twipsToPixels(leftTw), platform::twipsToPixels(topTw));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The left edge wins when the window is too wide: with 0 to 1023 available, width 1200 and
        // x 100, min gives -177 and max brings it back to 0. The size must be set before this.
        at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - w->width())));
        at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() - w->height())));
    }
    w->move(at);
}

QFont sansSerif(double points, bool bold)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, bold);
}

} // namespace suite
