#pragma once
// Making the controls of the quiz windows at their designed places (twips relative to
// their container) with their designed names.

#include <utility>
#include <QFont>
#include <QString>
#include "platform/fonts.h"
#include "platform/twips.h"

namespace tallowin {

inline QFont sansBold(double points)
{
    return platform::designFont(QStringLiteral("MS Sans Serif"), points, true);
}

// Control(parent, args...) placed at left, top with width, height; owned by parent.
template <class Control, class... Args>
Control* make(QWidget* parent, double left, double top, double width, double height, Args&&... args)
{
    auto* c = new Control(parent, std::forward<Args>(args)...);
    platform::place(c, left, top, width, height);
    return c;
}

} // namespace tallowin
