#pragma once
// Windows were designed by their outer size and place in twips. The client area leaves
// room for a 3-pixel border each side and an 18-pixel caption; the place is kept on the
// screen at hand.

class QWidget;

namespace tallowin {

void placeWindow(QWidget* w, double leftTw, double topTw, double outerWidthTw, double outerHeightTw);

} // namespace tallowin
