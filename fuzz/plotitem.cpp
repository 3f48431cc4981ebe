// SPDX-License-Identifier: GPL-3.0-or-later
// varnaby's plot items: the field split of an item line, the coordinate reader, the
// symbol, the course of a line, the checks before a line is laid off, Move To, the
// take-back into the entry, REF, and the drawing of the item on a sheet. The entry-box
// checks read the same kind of typed text.
#include <cmath>
#include "fuzzcheck.h"
#include "offscreengui.h"
#include "platform/surface/imagesurface.h"
#include "numbers/numbertext.h"
#include "varnaby/entrychecks.h"
#include "varnaby/moveto.h"
#include "varnaby/plotitem.h"
#include "varnaby/sheetfigures.h"

using namespace varnaby;

namespace {

// A position's entry texts read back as the coordinate reader reads an item.
double entryLat(const EntryTexts& e) { return parseCoordinate("L " + e.latDeg + ' ' + e.latMin + ' ' + e.latNam); }
double entryLon(const EntryTexts& e) { return parseCoordinate("Lo " + e.lonDeg + ' ' + e.lonMin + ' ' + e.lonNam); }

// The entry shows minutes to a tenth.
constexpr double kEntryTolerance = 0.05 / 60 + 1e-9;

void checkEntryChecks(const QString& text)
{
    for (const int limit : {90, 180}) {
        const CheckedText d = checkEntryDegrees(text, limit);
        const double v = numbers::numberOfText(d.text);
        FUZZ_CHECK(v >= 0 && v <= limit, text);
    }
    const double minutes = numbers::numberOfText(checkEntryMinutes(text).text);
    FUZZ_CHECK(minutes >= 0 && minutes < 60, text);
    const double mid = numbers::numberOfText(checkMidMinutes(text).text);
    FUZZ_CHECK(mid >= 0 && mid < 60, text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startOffscreenGui();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const SheetGeometry g = layoutSheet(2.3f);
    // The start-up sheet, one across the 180th meridian, and one far south.
    static const SheetMid mids[] = {{38, "N", 122, "W"}, {0, "N", 180, "W"}, {60, "S", 0, "E"}};
    const QString text = fuzz::typedText(data, size);
    const SheetMid& m = mids[size % std::size(mids)];

    const PlotItem item = parsePlotItem(text);
    const ItemKind expected = text.startsWith(u'L')   ? ItemKind::Position
                              : text.startsWith(u'a') ? ItemKind::Intercept
                                                      : ItemKind::Vector;
    FUZZ_CHECK(item.kind == expected, text);
    const int symbol = int(itemSymbol(item));
    FUZZ_CHECK(symbol >= 0 && symbol <= 5, text);

    const double lat = parseCoordinate(item.latField);
    const double lon = parseCoordinate(item.lonField);
    // Degrees and minutes beyond the double range may give an infinity or a NaN: every
    // use below must take them without harm.
    (void)parseCoordinate(text);

    // The take-back writes whatever the item holds into the entry.
    (void)takeBackLat(lat);
    (void)takeBackLon(lon);
    (void)withoutFirst(item.azField);

    const Course c = courseOf(item.lengthField, item.dirField, item.azField);
    if (!lineStartProblem(lat, lon)) {
        FUZZ_CHECK(std::fabs(lat) <= 60 && std::fabs(lon) <= 180, text);
        // Move To gives a position on the globe, or none.
        const SheetPosition p = moveTo(g, m, c, lat, lon);
        if (p.valid) {
            FUZZ_CHECK(std::fabs(p.lat) <= 90 && std::fabs(p.lon) <= 180, text);
            const EntryTexts e = entryTexts(p);
            FUZZ_CHECK(std::fabs(entryLat(e) - p.lat) <= kEntryTolerance, text);
            // -180 and 180 are the same meridian.
            const double dLon = std::fabs(entryLon(e) - p.lon);
            FUZZ_CHECK(dLon <= kEntryTolerance || std::fabs(dLon - 360) <= kEntryTolerance, text);
        }
    }

    // REF reads the line with a symbol field added.
    const PlotItem ref = parsePlotItem(text + QStringLiteral(", 0"));
    const QPointF refPoint = latLonToSheet(g, m, parseCoordinate(ref.latField), parseCoordinate(ref.lonField));
    (void)toFloat(refPoint.x());
    (void)toFloat(refPoint.y());

    checkEntryChecks(text);

    // The redraw: parse again and draw, with every message counted.
    static platform::ImageSurface sheet(560, 760);
    static const bool inches = sheet.setScaleMode(platform::ScaleMode::Inches);
    (void)inches;
    int messages = 0;
    drawPlotItem(sheet, g, m, SheetMedium::screen(), text, [&messages](const QString&) { ++messages; });
    FUZZ_CHECK(messages <= 2, text);
    return 0;
}
