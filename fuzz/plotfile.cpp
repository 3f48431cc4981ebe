// SPDX-License-Identifier: GPL-3.0-or-later
// varnaby's plot-file loader: the bytes of a file read as lines, the file checked, the
// mid values the window takes from it, and its items parsed and drawn on the sheet. A
// file that loads writes back as a file that loads the same.
#include <cmath>
#include <variant>
#include "fuzzcheck.h"
#include "offscreengui.h"
#include "platform/surface/imagesurface.h"
#include "numbers/numbertext.h"
#include "platform/files/textfile.h"
#include "varnaby/plotfile.h"
#include "varnaby/sheetfigures.h"

using namespace varnaby;

namespace {

bool samePlot(const PlotFile& a, const PlotFile& b)
{
    return a.latDeg == b.latDeg && a.latMin == b.latMin && a.latNam == b.latNam && a.lonDeg == b.lonDeg
        && a.lonMin == b.lonMin && a.lonNam == b.lonNam && a.items == b.items;
}

// The file as Save writes it: UTF-8, CR LF after every line.
QByteArray savedBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

double midValue(const QString& deg, const QString& min)
{
    return numbers::numberOfText(deg) + numbers::numberOfText(min) / 60;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startOffscreenGui();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString shown = QString::fromLatin1(bytes);
    const QStringList lines = platform::textLines(bytes);
    const auto read = readPlotFile(lines);
    if (const auto* error = std::get_if<PlotFileError>(&read)) {
        FUZZ_CHECK(error->line >= 1 && error->line <= 3 && !error->reason.isEmpty(), shown);
        return 0;
    }
    const PlotFile& plot = std::get<PlotFile>(read);
    for (const QString& item : plot.items)
        FUZZ_CHECK(!item.isEmpty(), shown);

    const auto again = readPlotFile(platform::textLines(savedBytes(plotFileLines(plot))));
    FUZZ_CHECK(std::holds_alternative<PlotFile>(again) && samePlot(std::get<PlotFile>(again), plot), shown);

    // The mid values as the window takes them from a loaded file.
    SheetMid m;
    m.midLat = toFloat(clampMidLat(midValue(plot.latDeg, plot.latMin)));
    m.midLatHem = plot.latNam;
    m.midLon = toFloat(normalizeLon(midValue(plot.lonDeg, plot.lonMin)));
    m.midLonHem = plot.lonNam;
    FUZZ_CHECK(m.midLat >= 0 && m.midLat <= 60 && m.midLon >= 0 && m.midLon <= 180, shown);
    FUZZ_CHECK(m.midLatHem == u"N" || m.midLatHem == u"S", shown);
    FUZZ_CHECK(m.midLonHem == u"W" || m.midLonHem == u"E", shown);

    // The one drawing after the load, each bad item's message once.
    static const SheetGeometry g = layoutSheet(2.3f);
    static platform::ImageSurface sheet(560, 760);
    static const bool inches = sheet.setScaleMode(platform::ScaleMode::Inches);
    (void)inches;
    qsizetype messages = 0;
    drawPlotItems(sheet, g, m, SheetMedium::screen(), plot.items, [&messages](const QString&) { ++messages; });
    FUZZ_CHECK(messages <= 2 * plot.items.size(), shown);
    return 0;
}
