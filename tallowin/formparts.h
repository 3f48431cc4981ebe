// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the quiz windows share in building their controls (suite/formbuild.h places them).

#include <span>
#include <QCoreApplication>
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

// A window's button as a row of its table: the member it is kept in, its designed name
// (its objectName), place and size (twips) and caption.
template <class Controls>
struct ButtonRow {
    platform::Button* Controls::*member;
    const char* name;
    double left, top, width, height;
    const char* caption;   // marked QT_TRANSLATE_NOOP("tallowin::ButtonRow", ...)
};

// The rows' buttons, made in the rows' order (later ones stand in front), into their members.
template <class Controls>
void makeButtons(QWidget* parent, Controls& ui, std::span<const ButtonRow<Controls>> rows)
{
    for (const ButtonRow<Controls>& r : rows)
        ui.*r.member = makeButton(parent, QString::fromLatin1(r.name), r.left, r.top, r.width, r.height,
                                  QCoreApplication::translate("tallowin::ButtonRow", r.caption));
}

} // namespace tallowin
