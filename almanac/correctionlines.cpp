// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/correctionlines.h"

#include "almanac/almanactext.h"
#include "almanac/angleinput.h"

namespace almanac {

// Reads the option texts of a sight into numbers and, once the altitude has been corrected, writes
// the steps as labelled lines. The two functions share no state. Only the sextant altitude is
// required: an option left out keeps the default that SightConditions gives it.
Outcome<SightConditions> parseSightConditions(const CorrectionOptionTexts& t)
{
    using Result = Outcome<SightConditions>;
    if (!t.hs)
        return Result::refused("the altitude corrections need --hs");
    SightConditions s;
    // Returning false ends the || chain below, so the first bad option in that order supplies the
    // error and the later ones are not parsed.
    const auto take = [](const auto& parsed, auto& out, std::string& error) {
        if (!parsed) {
            error = parsed.error;
            return false;
        }
        out = *parsed;
        return true;
    };
    std::string error;
    if (!take(parseAngle(*t.hs, "Hs"), s.hsDegrees, error)
        || (t.ic && !take(parseSignedMinutes(*t.ic, "index correction"), s.indexCorrectionMinutes, error))
        || (t.height && !take(parseHeightOfEye(*t.height), s.heightOfEyeMetres, error))
        || (t.limb && !take(parseLimb(*t.limb), s.limb, error))
        || (t.temp && !take(parseTemperature(*t.temp), s.temperatureC, error))
        || (t.pressure && !take(parsePressure(*t.pressure), s.pressureHpa, error)))
        return Result::refused(error);
    return Result::ok(s);
}

void addCorrectionLines(std::vector<std::string>& lines, const AltitudeCorrections& c, bool semiDiameter)
{
    lines.push_back("Hs " + formatDegreesMinutes(c.hsDegrees));
    lines.push_back("IC " + formatCorrection(c.indexCorrectionMinutes));
    lines.push_back("Dip " + formatCorrection(c.dipMinutes));
    lines.push_back("Ha " + formatDegreesMinutes(c.haDegrees));
    lines.push_back("Refraction " + formatCorrection(c.refractionMinutes));
    // A body without a semi-diameter gets no SD line rather than a zero one, so there are seven
    // lines or eight.
    if (semiDiameter)
        lines.push_back("SD " + formatCorrection(c.sdMinutes));
    lines.push_back("Parallax " + formatCorrection(c.parallaxMinutes));
    lines.push_back("Ho " + formatDegreesMinutes(c.hoDegrees));
}

} // namespace almanac
