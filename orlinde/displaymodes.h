// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three display modes of the diagram window. The mode is nothing but the caption
// of the `display` button; the redraw and the printout test it.

#include <array>
#include <QString>

namespace orlinde {

struct DisplayMode {
    const char* caption;       // of `display`
    const char* title;         // of the window
    const char* label1;        // over Z
    const char* label2;        // over Ho
    const char* label3;        // over Dec
    const char* label5;        // over Lat
    bool showsDistance;        // the distance caption beside co-D
};

inline constexpr std::array<DisplayMode, 3> displayModes{{
    {"Meridian", "Meridian Diagram", "Zn", "Ho", "Dec", "Lat", false},
    {"Time", "Time Diagram", "Zn", "Ho", "Dec", "Lat", false},
    {"Great Circle", "Great Circle Diagram", "Cn", "co-D", "L2", "L1", true},
}};

// The program's title, the caption of its messages: the first mode's window title.
inline const QString programTitle = QString::fromLatin1(displayModes[0].title);

inline const QString greatCircleCaption = QStringLiteral("Great Circle");
inline const QString timeCaption = QStringLiteral("Time");

// The mode after the one with this caption; any caption but the first two goes back
// to "Meridian".
inline const DisplayMode& nextDisplayMode(const QString& caption)
{
    if (caption == QLatin1String(displayModes[0].caption))
        return displayModes[1];
    if (caption == QLatin1String(displayModes[1].caption))
        return displayModes[2];
    return displayModes[0];
}

// The mode whose caption `display` shows; "Meridian" for any other caption.
inline const DisplayMode& displayModeOf(const QString& caption)
{
    for (const DisplayMode& m : displayModes)
        if (caption == QLatin1String(m.caption))
            return m;
    return displayModes[0];
}

} // namespace orlinde
