// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/angleinput.h"

#include "almanac/textcase.h"

#include <charconv>
#include <cmath>

namespace almanac {

namespace {

// A plain decimal number filling the whole text: digits with at most one point, an
// optional sign only when allowed.
bool readDecimal(std::string_view text, bool allowSign, double& out)
{
    bool negative = false;
    if (allowSign && !text.empty() && (text.front() == '+' || text.front() == '-')) {
        // The sign is taken off by hand because from_chars does not accept a leading plus.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // This refuses a second sign, as in "+-5", and a sign with nothing after it.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    for (char c : text) {
        // Letters stop here, so "inf", "nan" and exponents never reach from_chars.
        if (!(c >= '0' && c <= '9') && c != '.')
            return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    // A second point ends the conversion early, so "1.2.3" fails on the end test; a lone "." and a
    // number too large for a double fail on ec.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(out))
        return false;
    if (negative)
        out = -out;
    return true;
}

// Begins the refusals; callers pass the text as typed, not the trimmed copy, so that the user
// recognises it.
std::string quoted(const std::string& what, const std::string& text) { return "the " + what + " \"" + text + "\""; }

// Degrees and minutes, or decimal degrees, unsigned.
bool readAngle(const std::string& text, double& degrees)
{
    const std::string t = trimmed(text);
    const std::size_t blank = t.find(' ');
    if (blank == std::string::npos)
        return readDecimal(t, false, degrees);
    const std::string degPart = t.substr(0, blank);
    // Trimming the rest lets several blanks stand between degrees and minutes; a blank inside the
    // minutes still fails in readDecimal.
    const std::string minPart = trimmed(t.substr(blank + 1));
    double d = 0.0, m = 0.0;
    // Once minutes are given the degrees must be whole, so "24.5 30" is refused.
    if (degPart.find('.') != std::string::npos || !readDecimal(degPart, false, d) || !readDecimal(minPart, false, m))
        return false;
    if (m >= 60.0)
        return false;
    // "24 05.0" gives 24 + 5/60, about 24.0833.
    degrees = d + m / 60.0;
    return true;
}

// Reads the angle without its last letter, then lets that letter set the sign. The angle itself
// may carry no sign, so "-38N" is refused. The two letters must be passed as ASCII capitals,
// because the shift to lower case below relies on it.
Outcome<double> parseHemisphere(const std::string& text, const std::string& what, char positive, char negative,
                                double limit)
{
    const std::string t = trimmed(text);
    // Empty text yields '\0', which matches neither letter, so the refusal below also guarantees
    // that t has a last character to cut off.
    const char letter = t.empty() ? '\0' : lowerAscii(t.substr(t.size() - 1))[0];
    const char pos = static_cast<char>(positive - 'A' + 'a'), neg = static_cast<char>(negative - 'A' + 'a');
    if (letter != pos && letter != neg)
        return Outcome<double>::refused(quoted(what, text) + " needs " + positive + " or " + negative + " after it");
    double degrees = 0.0;
    if (!readAngle(t.substr(0, t.size() - 1), degrees))
        return Outcome<double>::refused(quoted(what, text) + " is not an angle such as \"24 05.0" + positive
                                        + "\" or 24.0833" + positive);
    // The limit itself is accepted: 90N passes and 90 00.1N does not.
    if (degrees > limit)
        return Outcome<double>::refused(quoted(what, text) + " is beyond " + std::to_string(static_cast<int>(limit)) + "°");
    return Outcome<double>::ok(letter == neg ? -degrees : degrees);
}

// Both ends of the range are accepted. The refusal prints them cut to integers, so limits should
// be whole numbers for the sentence to be exact.
Outcome<double> parseNumberInRange(const std::string& text, const std::string& what, double low, double high,
                                   const std::string& unit)
{
    double v = 0.0;
    if (!readDecimal(trimmed(text), true, v))
        return Outcome<double>::refused(quoted(what, text) + " is not a number");
    if (v < low || v > high)
        return Outcome<double>::refused(quoted(what, text) + " lies outside " + std::to_string(static_cast<int>(low))
                                        + " to " + std::to_string(static_cast<int>(high)) + " " + unit);
    return Outcome<double>::ok(v);
}

} // namespace

Outcome<double> parseAngle(const std::string& text, const std::string& what)
{
    double degrees = 0.0;
    if (!readAngle(text, degrees))
        return Outcome<double>::refused(quoted(what, text) + " is not an angle such as \"24 05.0\" or 24.0833");
    return Outcome<double>::ok(degrees);
}

Outcome<double> parseHourAngle(const std::string& text, const std::string& what)
{
    Outcome<double> a = parseAngle(text, what);
    // A refusal from parseAngle must be tested for before the value is read; it is then handed on
    // unchanged.
    if (a && *a >= 360.0)
        return Outcome<double>::refused(quoted(what, text) + " is 360° or more");
    return a;
}

Outcome<double> parseNorthSouth(const std::string& text, const std::string& what)
{
    return parseHemisphere(text, what, 'N', 'S', 90.0);
}

Outcome<double> parseEastWest(const std::string& text, const std::string& what)
{
    return parseHemisphere(text, what, 'E', 'W', 180.0);
}

Outcome<double> parseSignedMinutes(const std::string& text, const std::string& what)
{
    return parseNumberInRange(text, what, -600.0, 600.0, "minutes");
}

Outcome<double> parseHeightOfEye(const std::string& text)
{
    const std::string t = lowerAscii(trimmed(text));
    struct Unit {
        const char* suffix;
        double metres;
    };
    const Unit units[] = {{"ft", feetToMetres}, {"m", 1.0}};
    for (const Unit& u : units) {
        const std::string suffix = u.suffix;
        // The text must be longer than the suffix: a bare "ft" holds no number, and the
        // subtraction in compare would wrap round on a shorter text.
        if (t.size() <= suffix.size() || t.compare(t.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        double v = 0.0;
        // The suffix matched but the number did not read, so the search ends and the general
        // refusal below answers. No sign is allowed, which keeps the height from being negative.
        if (!readDecimal(trimmed(t.substr(0, t.size() - suffix.size())), false, v))
            break;
        const double metres = v * u.metres;
        // The limit applies after conversion: 3280ft is 999.744 m and passes, 3281ft is about
        // 1000.05 m and is refused.
        if (metres > 1000.0)
            return Outcome<double>::refused(quoted("height of eye", text) + " is above 1000 m");
        return Outcome<double>::ok(metres);
    }
    return Outcome<double>::refused(quoted("height of eye", text) + " is not a height such as 3m or 10ft");
}

Outcome<Limb> parseLimb(const std::string& text)
{
    struct Word {
        const char* word;
        Limb limb;
    };
    const Word words[] = {{"lower", Limb::Lower}, {"upper", Limb::Upper}, {"centre", Limb::Centre}, {"center", Limb::Centre}};
    for (const Word& w : words) {
        if (equalIgnoringCase(trimmed(text), w.word))
            return Outcome<Limb>::ok(w.limb);
    }
    return Outcome<Limb>::refused(quoted("limb", text) + " is not lower, upper or centre");
}

// These bounds, like those of parsePressure, lie well inside what correctAltitude accepts, so a
// value read here does not meet its refusal of impossible temperatures.
Outcome<double> parseTemperature(const std::string& text)
{
    return parseNumberInRange(text, "temperature", -80.0, 60.0, "°C");
}

Outcome<double> parsePressure(const std::string& text)
{
    return parseNumberInRange(text, "pressure", 500.0, 1100.0, "hPa");
}

} // namespace almanac
