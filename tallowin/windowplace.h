#pragma once
// Windows were designed by their size and place in twips. The size is taken for the
// client area: the designed controls reach nearly to its bottom edge, and a border
// and caption taken off it would cut them. The place is kept on the screen at hand.

class QWidget;

namespace tallowin {

void placeWindow(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw);

} // namespace tallowin
