#include "tallowin/windowplace.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "platform/twips.h"

namespace tallowin {

namespace {
constexpr double borderTw = 45;
constexpr double captionTw = 270;
}

void placeWindow(QWidget* w, double leftTw, double topTw, double outerWidthTw, double outerHeightTw)
{
    w->setFixedSize(platform::twipsToPixels(outerWidthTw - 2 * borderTw),
                    platform::twipsToPixels(outerHeightTw - 2 * borderTw - captionTw));
    QPoint at(platform::twipsToPixels(leftTw), platform::twipsToPixels(topTw));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - w->width())));
        at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() - w->height())));
    }
    w->move(at);
}

} // namespace tallowin
