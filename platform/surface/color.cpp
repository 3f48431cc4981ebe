// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/color.h"

#include <array>
#include <QGuiApplication>
#include <QPalette>

namespace platform {

// Supplies the sixteen palette colours and converts between the packed Color value and QColor.
// toQColor() unpacks a plain colour byte by byte, but sends one with the top bit set to
// systemQColor(), which looks it up in the application palette. fromQColor() yields only plain
// colours, so a system colour that goes there and back becomes the fixed colour it had at that
// moment.
Color qbColor(int index)
{
    static constexpr std::array<Color, 16> palette = {
        rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0),   rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),     rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255),
    };
    if (index < 0 || index >= int(palette.size()))
        return rgb(0, 0, 0);
    return palette[std::size_t(index)];
}

namespace {

// The classic system colour numbers, mapped onto the roles of Qt's palette.
QColor systemQColor(int n)
{
    // Fetched on each call, so a changed application palette shows at the next conversion.
    const QPalette pal = QGuiApplication::palette();
    switch (n) {
    case 0:  return pal.color(QPalette::Button);           // scroll bars
    case 1:  return pal.color(QPalette::Window);           // desktop
    case 2:  return pal.color(QPalette::Highlight);        // active caption
    case 3:  return pal.color(QPalette::Mid);              // inactive caption
    case 4:  return pal.color(QPalette::Window);           // menu bar
    case 5:  return pal.color(QPalette::Base);             // window background
    case 6:  return pal.color(QPalette::Shadow);           // window frame
    case 7:  return pal.color(QPalette::WindowText);       // menu text
    case 8:  return pal.color(QPalette::Text);             // window text
    case 9:  return pal.color(QPalette::HighlightedText);  // caption text
    case 10: return pal.color(QPalette::Button);           // active border
    case 11: return pal.color(QPalette::Button);           // inactive border
    case 12: return pal.color(QPalette::Dark);             // application workspace
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);           // button face
    case 16: return pal.color(QPalette::Dark);             // button shadow
    // Greyed text needs the Disabled group named; the one-argument calls take the palette's
    // current group.
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 20: return pal.color(QPalette::Light);            // button highlight
    case 21: return pal.color(QPalette::Shadow);           // 3-D dark shadow
    case 22: return pal.color(QPalette::Midlight);         // 3-D light
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    // The low byte can hold up to 255, so numbers from 25 on end here as black.
    default: return QColor(0, 0, 0);
    }
}

} // namespace

QColor toQColor(Color c)
{
    // Must come before the unpacking: 0x8000000F means system colour 15, the button face, and
    // would otherwise come out as a very dark red.
    if (isSystemColor(c))
        return systemQColor(int(c & 0xFF));
    // 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Color fromQColor(const QColor& c)
{
    // An invalid QColor has no components of its own to take, so black is the agreed result.
    if (!c.isValid())
        return rgb(0, 0, 0);
    // Colours held in another model, such as HSV, are brought to RGB first; alpha is dropped, as
    // Color has no place for it.
    const QColor rgbColor = c.toRgb();
    return rgb(rgbColor.red(), rgbColor.green(), rgbColor.blue());
}

} // namespace platform
