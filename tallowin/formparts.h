#pragma once
// Making the controls of the quiz windows at their designed places (twips relative to
// their container) with their designed names.

#include <utility>
#include <QFont>
#include <QString>
#include "platform/surface/color.h"
#include "suite/fonts.h"
#include "platform/controls/twips.h"

namespace platform {
class Button;
}

namespace tallowin {

// The quiz windows' buttons and picture grounds: system colour 5, the window background.
constexpr platform::Color windowBack = platform::systemColor(5);

inline QFont sansBold(double points)
{
    return suite::designFont(QStringLiteral("MS Sans Serif"), points, true);
}

// Control(parent, args...) placed at left, top with width, height; owned by parent.
template <class Control, class... Args>
Control* make(QWidget* parent, double left, double top, double width, double height, Args&&... args)
{
    auto* c = new Control(parent, std::forward<Args>(args)...);
    platform::place(c, left, top, width, height);
    return c;
}

// A button at its designed place with its caption, on the window background; owned by parent.
platform::Button* makeButton(QWidget* parent, const QString& name, double left, double top, double width,
                             double height, const QString& caption);

} // namespace tallowin
