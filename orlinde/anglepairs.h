// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six text / scroll-bar pairs of the diagram window as one table: which box and
// bar belong together, the input they edit, the guard flag they share, how a text maps
// to a bar value and back, and what follows the bar's change. Form1 wires every pair
// from this table with one pair of handlers.

#include <array>
#include <optional>
#include <QString>
#include "orlinde/diagraminputs.h"
#include "orlinde/form1state.h"

namespace platform {
class ScrollBar;
class TextBox;
}

namespace orlinde {

struct Form1Controls;

struct AnglePair {
    platform::TextBox* Form1Controls::*box;
    platform::ScrollBar* Form1Controls::*bar;
    InputText input;              // what the box's text edits
    bool Form1State::*fromText;   // true while the text moves the bar
    // Text to bar value; none when it falls outside the bar. lhaMode: the LHA box is ticked.
    std::optional<int> (*textToBar)(const QString& text, bool lhaMode);
    QString (*barToText)(int value, bool lhaMode);
    bool writesDistance;    // the altitude: the distance caption follows its text
};

enum class PairIndex { Lat, Lon, Dec, T, Z, Ho };

const std::array<AnglePair, 6>& anglePairs();
const AnglePair& anglePair(PairIndex which);

} // namespace orlinde
