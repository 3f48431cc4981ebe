// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three display modes of the diagram window and what each shows: the caption of
// the `display` button, the window title and the labels over the fields. The mode
// itself is kept by the window's inputs (orlinde/diagraminputs.h); the button's caption
// shows it.

#include <array>
#include <cstddef>
#include <QString>

namespace orlinde {

enum class DisplayMode { Meridian, Time, GreatCircle };

// The texts are marked in the window's context and translated where they are shown.
struct DisplayModeTexts {
    const char* caption;       // of `display`
    const char* title;         // of the window
    const char* label1;        // over Z
    const char* label2;        // over Ho
    const char* label3;        // over Dec
    const char* label5;        // over Lat
    bool showsDistance;        // the distance caption beside co-D
};

// In the order of DisplayMode, which is also the order `display` steps through.
inline constexpr std::array<DisplayModeTexts, 3> displayModes{{
    {QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian"), QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian Diagram"), QT_TRANSLATE_NOOP("orlinde::Form1", "Zn"), QT_TRANSLATE_NOOP("orlinde::Form1", "Ho"), QT_TRANSLATE_NOOP("orlinde::Form1", "Dec"), QT_TRANSLATE_NOOP("orlinde::Form1", "Lat"), false},
    {QT_TRANSLATE_NOOP("orlinde::Form1", "Time"), QT_TRANSLATE_NOOP("orlinde::Form1", "Time Diagram"), QT_TRANSLATE_NOOP("orlinde::Form1", "Zn"), QT_TRANSLATE_NOOP("orlinde::Form1", "Ho"), QT_TRANSLATE_NOOP("orlinde::Form1", "Dec"), QT_TRANSLATE_NOOP("orlinde::Form1", "Lat"), false},
    {QT_TRANSLATE_NOOP("orlinde::Form1", "Great Circle"), QT_TRANSLATE_NOOP("orlinde::Form1", "Great Circle Diagram"), QT_TRANSLATE_NOOP("orlinde::Form1", "Cn"), QT_TRANSLATE_NOOP("orlinde::Form1", "co-D"), QT_TRANSLATE_NOOP("orlinde::Form1", "L2"), QT_TRANSLATE_NOOP("orlinde::Form1", "L1"), true},
}};

inline const DisplayModeTexts& displayModeTexts(DisplayMode mode)
{
    return displayModes[std::size_t(mode)];
}

// The program's title, the caption of its messages: the first mode's window title.
inline const QString programTitle = QString::fromLatin1(displayModes[0].title);

// "Meridian" → "Time" → "Great Circle" → "Meridian".
inline DisplayMode nextDisplayMode(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Meridian: return DisplayMode::Time;
    case DisplayMode::Time: return DisplayMode::GreatCircle;
    case DisplayMode::GreatCircle: break;
    }
    return DisplayMode::Meridian;
}

// The texts of the mode whose caption this is; "Meridian" for any other caption.
inline const DisplayModeTexts& displayModeOf(const QString& caption)
{
    for (const DisplayModeTexts& m : displayModes)
        if (caption == QLatin1String(m.caption))
            return m;
    return displayModes[0];
}

} // namespace orlinde
