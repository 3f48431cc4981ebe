/*
 * Gives a widget a fixed size and a position, both converted from twips to pixels, and pulls it
 * into the primary screen's available area.
 */
#include "tallowin/windowplace.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "platform/controls/twips.h"

namespace tallowin {

void placeWindow(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw)
{
    w->setFixedSize(platform::twipsToPixels(widthTw), platform::twipsToPixels(heightTw));
    QPoint at(platform::twipsToPixels(leftTw), platform::twipsToPixels(topTw));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The outer max wins, so a window wider than the area starts at its left edge.
        at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - w->width())));
        at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() - w->height())));
    }
    w->move(at);
}

} // namespace tallowin
