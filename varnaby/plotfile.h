// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot file: plain text, CR LF line ends.
//   line 1     "Varnaby"
//   line 2     degrees, minutes and "N"/"S" of the mid latitude
//   line 3     degrees, minutes and "W"/"E" of the mid longitude
//   line 4 on  one plot item per line, as the list holds it
// The three values of lines 2 and 3 are each padded to the next 14-column zone with at
// least one blank, so they never run together ("400N" could be 40° 0' or 4° 00').

#include <cstdint>
#include <optional>
#include <variant>
#include <QString>
#include <QStringList>

namespace varnaby {

// The largest plot file Load reads, and so the largest plot: the items of a plot may
// fill it but for its three head lines (at most 128 bytes as Save writes them).
constexpr std::int64_t kMaxPlotFileBytes = 64 * 1024 * 1024;
constexpr std::int64_t kMaxPlotHeadBytes = 128;
constexpr std::int64_t kMaxPlotItemBytes = kMaxPlotFileBytes - kMaxPlotHeadBytes;

struct PlotFile {
    QString latDeg, latMin, latNam;
    QString lonDeg, lonMin, lonNam;
    QStringList items;
};

QStringList plotFileLines(const PlotFile& plot);

// The degrees and minutes Save writes for a mid value as the sheet is drawn for it
// (an emptied box draws 0): whole degrees, and minutes to a thousandth without
// trailing zeros ("38" "10", "38" "7.25"), so that reading them back gives the value.
struct MidTexts {
    QString deg, min;
};
MidTexts midValueTexts(double value);

struct PlotFileError {
    int line = 0;     // 1-based
    QString reason;
};

// Reads the lines of a plot file back. The mid values must split on blanks into
// degrees, minutes (0 to under 60) and the hemisphere letter, within 0 to 60 degrees
// of latitude and 0 to 180 of longitude; a line that begins with a blank and holds
// only minutes and letter had its degrees box empty, which reads as "0" (Save wrote
// such lines once). Empty item lines are skipped.
std::variant<PlotFile, PlotFileError> readPlotFile(const QStringList& lines);

} // namespace varnaby
