// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a navigator types into the Sight window and on the command line: each
// reader gives a value within the range its header states or a sentence naming the
// figure, and blanks at either end change nothing.
#include <cmath>
#include <string>
#include "fuzzcheck.h"
#include "almanac/angleinput.h"

using namespace almanac;

namespace {

using Reader = Outcome<double> (*)(const std::string&);

Outcome<double> angle(const std::string& t) { return parseAngle(t, "Hs"); }
Outcome<double> hourAngle(const std::string& t) { return parseHourAngle(t, "GHA"); }
Outcome<double> northSouth(const std::string& t) { return parseNorthSouth(t, "Dec"); }
Outcome<double> eastWest(const std::string& t) { return parseEastWest(t, "Lon"); }
Outcome<double> signedMinutes(const std::string& t) { return parseSignedMinutes(t, "IC"); }

// A reader, the figure it names in its refusals (empty: none promised) and the range of
// its values, both ends included unless `belowHigh`.
struct Case {
    Reader read;
    const char* what;
    double low, high;
    bool belowHigh;
};

const Case cases[] = {
    {angle, "Hs", 0.0, INFINITY, false},
    {hourAngle, "GHA", 0.0, 360.0, true},
    {northSouth, "Dec", -90.0, 90.0, false},
    {eastWest, "Lon", -180.0, 180.0, false},
    {signedMinutes, "IC", -600.0, 600.0, false},
    {parseHeightOfEye, "", 0.0, 1000.0, false},
    {parseTemperature, "", -80.0, 60.0, false},
    {parsePressure, "", 500.0, 1100.0, false},
};

void check(const Case& c, const std::string& text, const QString& input)
{
    const Outcome<double> r = c.read(text);
    if (r) {
        const double v = *r;
        FUZZ_CHECK(std::isfinite(v) && v >= c.low && (c.belowHigh ? v < c.high : v <= c.high), input);
    } else {
        FUZZ_CHECK(!r.error.empty(), input);
        FUZZ_CHECK(r.error.find(c.what) != std::string::npos, input);
    }
    const Outcome<double> padded = c.read(" " + text + " ");
    FUZZ_CHECK(bool(padded) == bool(r) && (!r || *padded == *r), input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QString input = QString::fromUtf8(fuzz::bytesOf(data, size));
    for (const Case& c : cases)
        check(c, text, input);
    const Outcome<Limb> limb = parseLimb(text);
    FUZZ_CHECK(limb ? (*limb == Limb::Lower || *limb == Limb::Upper || *limb == Limb::Centre) : !limb.error.empty(),
               input);
    return 0;
}
