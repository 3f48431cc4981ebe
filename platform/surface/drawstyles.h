// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named settings of a drawing surface. Each enumerator keeps the number the
// classic surface gave it, so a value read from old notes or a file maps one to one;
// a value outside the list (a cast from a bad number) is refused by the setters.

namespace platform {

// Twips, the unit of the designed forms and of ScaleMode::Twips.
constexpr double twipsPerInch = 1440.0;

enum class ScaleMode {
    User = 0,     // the surface's own origin and extent (setUserScale)
    Twips = 1,    // 1/1440 inch, the default
    Points = 2,   // 1/72 inch
    Pixels = 3,   // device pixels
    Inches = 5,
};

enum class DrawStyle {
    Solid = 0,
    Dash = 1,          // dash to dash-dot-dot draw solid above width 1
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Invisible = 5,
    InsideSolid = 6,   // a closed figure's wide outline stays inside its bounds
};

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLines = 2,
    VerticalLines = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

enum class DrawMode {
    Black = 1,       // every stroke black, whatever the colour
    XorPen = 7,      // exclusive-or with what is there; copy where the device cannot
    CopyPen = 13,    // the default
    White = 16,      // every stroke white
};

constexpr int toInt(ScaleMode v) { return int(v); }
constexpr int toInt(DrawStyle v) { return int(v); }
constexpr int toInt(FillStyle v) { return int(v); }
constexpr int toInt(DrawMode v) { return int(v); }

} // namespace platform
