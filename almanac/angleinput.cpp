// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/angleinput.h"

#include "bodies/textcase.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace almanac {

namespace {

// A plain decimal number filling the whole text: digits with at most one point, an
// optional sign only when allowed.
bool readDecimal(std::string_view text, bool allowSign, double& out)
{
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    bool negative = false;
    if (allowSign && !text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    // Letting only digits and points through keeps out forms that from_chars might read itself,
    // such as "inf" and "nan".
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && c != '.')
            return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    // The end check refuses a second point: "1.2.3" stops after "1.2". A lone "." and a number too
    // large for a double fail through ec.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(out))
        return false;
    if (negative)
        out = -out;
    return true;
}

// Gives every refusal the same opening, such as: the Hs "abc".
std::string quoted(const std::string& what, const std::string& text) { return "the " + what + " \"" + text + "\""; }

// The almanac's marks, in UTF-8: the degree sign, and the prime or the apostrophe that
// stands for it after the minutes.
constexpr std::string_view degreeSign = "\xC2\xB0";
constexpr std::string_view minuteMarks[] = {"\xE2\x80\xB2", "'"};

// Degrees and minutes, or decimal degrees, unsigned; with or without the almanac's marks.
bool readAngle(const std::string& text, double& degrees)
{
    std::string t = bodies::trimmed(text);
    bool minuteMark = false;
    // At most one mark is removed, and only from the end. A mark with nothing before it stays in
    // the text and fails later as a number.
    for (const std::string_view mark : minuteMarks) {
        if (t.size() > mark.size() && t.compare(t.size() - mark.size(), mark.size(), mark) == 0) {
            t = bodies::trimmed(t.substr(0, t.size() - mark.size()));
            minuteMark = true;
            break;
        }
    }
    std::string degPart, minPart;
    // The degree sign is looked for before the blank because "24° 05.0" has both, and a split at
    // the blank would leave the sign stuck to the degrees.
    if (const std::size_t sign = t.find(degreeSign); sign != std::string::npos) {
        degPart = bodies::trimmed(t.substr(0, sign));
        minPart = bodies::trimmed(t.substr(sign + degreeSign.size()));
    } else if (const std::size_t blank = t.find(' '); blank != std::string::npos) {
        // No blank can lead here since t is trimmed, so the degrees are not empty; further blanks
        // before the minutes are trimmed away.
        degPart = t.substr(0, blank);
        minPart = bodies::trimmed(t.substr(blank + 1));
    } else {
        degPart = t;
    }
    // A minute mark needs minutes before it.
    if (minPart.empty())
        return !minuteMark && readDecimal(degPart, false, degrees);
    // Once minutes are given the degrees must be whole: "24.5 10" is refused rather than added up.
    double d = 0.0, m = 0.0;
    if (degPart.find('.') != std::string::npos || !readDecimal(degPart, false, d) || !readDecimal(minPart, false, m))
        return false;
    // Minutes of 60 or more are refused, not carried into the degrees.
    if (m >= 60.0)
        return false;
    // "24 05.0" gives 24 + 5 / 60 = 24.0833.
    degrees = d + m / 60.0;
    return true;
}

// The hemisphere letter of `t`, lower case, written after the angle or before it; the
// angle's text is left in `angle`. None when the letter is neither or stands on both sides.
char hemisphereLetter(const std::string& t, char pos, char neg, std::string& angle)
{
    const auto isLetter = [&](char c) {
        const char l = bodies::lowerAscii(std::string(1, c))[0];
        return l == pos || l == neg ? l : '\0';
    };
    if (t.empty())
        return '\0';
    // A text of one character is tested at the front only, otherwise a lone "N" would count as a
    // letter on both sides. It then leaves an empty angle, which readAngle refuses.
    const char before = isLetter(t.front()), after = t.size() > 1 ? isLetter(t.back()) : '\0';
    // Equal answers mean no letter or two, so "38" and "N 38 N" are both turned down.
    if ((before != '\0') == (after != '\0'))
        return '\0';
    angle = before != '\0' ? t.substr(1) : t.substr(0, t.size() - 1);
    return before != '\0' ? before : after;
}

// Shared by latitude and longitude. The letter is split off first, then the rest is read as an
// unsigned angle, and the sign is put on last. `positive` and `negative` must be capital ASCII
// letters: they are lowered by arithmetic for matching and quoted as given in the refusals.
Outcome<double> parseHemisphere(const std::string& text, const std::string& what, char positive, char negative,
                                double limit)
{
    const std::string t = bodies::trimmed(text);
    const char pos = static_cast<char>(positive - 'A' + 'a'), neg = static_cast<char>(negative - 'A' + 'a');
    std::string angle;
    const char letter = hemisphereLetter(t, pos, neg, angle);
    if (letter == '\0')
        return Outcome<double>::refused(quoted(what, text) + " needs " + positive + " or " + negative + " after it");
    double degrees = 0.0;
    if (!readAngle(angle, degrees))
        return Outcome<double>::refused(quoted(what, text) + " is not an angle such as \"24 05.0" + positive
                                        + "\" or 24.0833" + positive);
    // The angle is still unsigned here, so one comparison covers both hemispheres, and the limit
    // itself is allowed. The message cuts the limit to a whole number, so limits should be whole.
    if (degrees > limit)
        return Outcome<double>::refused(quoted(what, text) + " is beyond " + std::to_string(static_cast<int>(limit)) + "°");
    // "S 16° 45.2′" arrives as 16.7533 and leaves as -16.7533.
    return Outcome<double>::ok(letter == neg ? -degrees : degrees);
}

Outcome<double> parseNumberInRange(const std::string& text, const std::string& what, ValueRange range,
                                   const std::string& unit)
{
    double v = 0.0;
    if (!readDecimal(bodies::trimmed(text), true, v))
        return Outcome<double>::refused(quoted(what, text) + " is not a number");
    // The message prints the ends as integers, which is exact for the whole-number ranges in use;
    // a fractional end would be shown cut short.
    if (!range.contains(v))
        return Outcome<double>::refused(quoted(what, text) + " lies outside " + std::to_string(static_cast<int>(range.low))
                                        + " to " + std::to_string(static_cast<int>(range.high)) + " " + unit);
    return Outcome<double>::ok(v);
}

} // namespace

// Sets no upper bound, so "400" is accepted. A caller that needs a limit adds its own, as
// parseHourAngle does.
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
    // The value is read only after the test that there is one; a refusal from parseAngle passes
    // through with its own sentence.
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
    return parseNumberInRange(text, what, indexCorrectionRangeMinutes, "minutes");
}

Outcome<double> parseHeightOfEye(const std::string& text)
{
    const std::string t = bodies::lowerAscii(bodies::trimmed(text));
    struct Unit {
        const char* suffix;
        double metres;
    };
    // The suffixes are lower case because t has been lowered. Neither is the ending of the other,
    // so at most one can match; a longer unit ending in "m" would have to stand before it.
    const Unit units[] = {{"ft", feetToMetres}, {"m", 1.0}};
    for (const Unit& u : units) {
        const std::string suffix = u.suffix;
        // Needs at least one character before the unit, so a bare "m" matches nothing and gets the
        // closing refusal.
        if (t.size() <= suffix.size() || t.compare(t.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        double v = 0.0;
        // No sign is allowed. Once the unit has matched, a bad number ends the search, because the
        // other unit cannot fit.
        if (!readDecimal(bodies::trimmed(t.substr(0, t.size() - suffix.size())), false, v))
            break;
        const double metres = v * u.metres;
        // The range is checked in metres after conversion, so feet meet the same limit. With no
        // negative input and a range from 0, only the upper end can fail, which is why the message
        // speaks of that alone.
        if (!heightOfEyeRangeMetres.contains(metres))
            return Outcome<double>::refused(quoted("height of eye", text) + " is above "
                                            + std::to_string(static_cast<int>(heightOfEyeRangeMetres.high)) + " m");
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
    // The whole word has to match; a shortened form such as "low" is refused.
    const Word words[] = {{"lower", Limb::Lower}, {"upper", Limb::Upper}, {"centre", Limb::Centre}, {"center", Limb::Centre}};
    for (const Word& w : words) {
        if (bodies::equalIgnoringCase(bodies::trimmed(text), w.word))
            return Outcome<Limb>::ok(w.limb);
    }
    return Outcome<Limb>::refused(quoted("limb", text) + " is not lower, upper or centre");
}

Outcome<double> parseTemperature(const std::string& text)
{
    return parseNumberInRange(text, "temperature", temperatureRangeC, "°C");
}

Outcome<double> parsePressure(const std::string& text)
{
    return parseNumberInRange(text, "pressure", pressureRangeHpa, "hPa");
}

} // namespace almanac
