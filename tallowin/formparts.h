// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the quiz windows share in building their controls (suite/formbuild.h places them).

#include <QString>
#include "platform/surface/color.h"
#include "suite/formbuild.h"

namespace platform {
class Button;
}

namespace tallowin {

// The quiz windows' buttons and picture grounds.
constexpr platform::Color windowBack = platform::windowBackground;

// A button at its designed place with its caption, on the window background; owned by parent.
platform::Button* makeButton(QWidget* parent, const QString& name, double left, double top, double width,
                             double height, const QString& caption);

} // namespace tallowin
