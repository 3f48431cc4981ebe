// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exerciseoptions.h"

#include <cmath>
#include <optional>
#include "almanac/almanactext.h"
#include "almanac/latitudelines.h"
#include "almanac/sightlines.h"
#include "almanac/tablesmethod.h"

namespace exercises {

namespace {

// Writes a drawn sight as option texts and works its answer from those same texts. sightOptions
// rounds and formats the figures; reduceRequest and keyLines look them up again by name and hand
// them to the almanac's parsers, so the working starts from the printed figures. The names pushed
// in sightOptions and those asked of valueOf must agree, because a name that is not found gives an
// empty optional and no error here. The sight's mode decides which options exist and which parser
// takes them.
std::string sided(double degrees, char positive, char negative)
{
    return almanac::formatDegreesMinutes(std::fabs(degrees)) + (degrees < 0.0 ? negative : positive);
}

// Rounds to the nearest integer, halves away from zero, so −0.4 gives "0" without a sign.
std::string wholeNumber(double value) { return std::to_string(std::lround(value)); }

const char* limbName(almanac::Limb limb)
{
    switch (limb) {
    case almanac::Limb::Lower: return "lower";
    case almanac::Limb::Upper: return "upper";
    case almanac::Limb::Centre: return "centre";
    }
    return "lower";
}

const char* modeName(SightMode mode)
{
    switch (mode) {
    case SightMode::Reduce: return "reduce";
    case SightMode::Noon: return "noon";
    case SightMode::Polaris: return "polaris";
    }
    return "reduce";
}

// The first option of that name wins. An absent one, such as the limb of a star, gives nullopt,
// which differs from the empty value a mode option carries.
std::optional<std::string> valueOf(const std::vector<OptionLine>& options, const char* name)
{
    for (const OptionLine& o : options)
        if (o.name == name)
            return o.value;
    return std::nullopt;
}

almanac::CorrectionOptionTexts correctionTexts(const std::vector<OptionLine>& options)
{
    // Placed by position, so this order must follow that of the fields of CorrectionOptionTexts.
    return {valueOf(options, "hs"),   valueOf(options, "ic"),   valueOf(options, "height"),
            valueOf(options, "limb"), valueOf(options, "temp"), valueOf(options, "pressure")};
}

almanac::LatitudeOptionTexts latitudeTexts(const std::vector<OptionLine>& options)
{
    almanac::LatitudeOptionTexts t;
    t.date = valueOf(options, "date");
    // Stays empty for a noon sight, for which sightOptions writes no UT.
    t.ut = valueOf(options, "ut");
    t.lat = valueOf(options, "lat");
    t.lon = valueOf(options, "lon");
    t.corrections = correctionTexts(options);
    return t;
}

} // namespace

std::string positionText(const Position& p)
{
    // West where the printed figure is not nought, as the declination's form takes north.
    const std::string minutes = almanac::formatDegreesMinutes(std::fabs(p.longitudeEastDegrees));
    // Tests the printed text and not the number: −0.0005° is 0.03′, prints as nought and is
    // written E, while −0.002° is 0.12′ and is written W.
    const bool west = p.longitudeEastDegrees < 0.0 && minutes != "0 00.0";
    return almanac::formatDeclination(p.latitudeDegrees) + ", " + (west ? "W " : "E ") + minutes;
}

std::vector<OptionLine> sightOptions(const ExerciseSight& sight, const almanac::StarCatalogue& catalogue)
{
    std::vector<OptionLine> o{{modeName(sight.mode), ""}};
    // The other two modes imply their body, so only a reduction names it.
    if (sight.mode == SightMode::Reduce)
        o.push_back({"body", almanac::bodyName(sight.body, catalogue)});
    o.push_back({"date", almanac::formatDate(sight.instant.date)});
    if (sight.mode != SightMode::Noon)
        o.push_back({"ut", almanac::formatUt(sight.instant.utSeconds)});
    // The DR is given here, not the true position, which belongs to the answer.
    o.push_back({"lat", sided(sight.dr.latitudeDegrees, 'N', 'S')});
    o.push_back({"lon", sided(sight.dr.longitudeEastDegrees, 'E', 'W')});
    o.push_back({"hs", almanac::formatDegreesMinutes(sight.sight.hsDegrees)});
    o.push_back({"ic", almanac::formatCorrection(sight.sight.indexCorrectionMinutes)});
    o.push_back({"height", wholeNumber(sight.sight.heightOfEyeMetres) + "m"});
    // Decided by the kind of body, so the limb held in the sight's conditions has no effect on a
    // star or planet.
    if (almanac::hasSemiDiameter(sight.body.kind))
        o.push_back({"limb", limbName(sight.sight.limb)});
    o.push_back({"temp", wholeNumber(sight.sight.temperatureC)});
    o.push_back({"pressure", wholeNumber(sight.sight.pressureHpa)});
    return o;
}

std::string optionLineText(const OptionLine& option)
{
    std::string line = "--" + option.name;
    // The conditional is worked out before the append: "3m" adds a blank and 3m, "36 55.0N" is put
    // in quotes, and an empty value leaves the bare "--reduce".
    if (!option.value.empty())
        line += option.value.find(' ') == std::string::npos ? " " + option.value : " \"" + option.value + "\"";
    return line;
}

almanac::Outcome<almanac::SightRequest> reduceRequest(const ExerciseSight& sight, const almanac::StarCatalogue& catalogue)
{
    // Without this a noon or Polaris sight would reach the parser with no body text.
    if (sight.mode != SightMode::Reduce)
        return almanac::Outcome<almanac::SightRequest>::refused("only a --reduce sight has a reduction's request");
    const std::vector<OptionLine> options = sightOptions(sight, catalogue);
    almanac::SightOptionTexts t;
    t.body = valueOf(options, "body");
    t.date = valueOf(options, "date");
    t.ut = valueOf(options, "ut");
    t.lat = valueOf(options, "lat");
    t.lon = valueOf(options, "lon");
    // The correction texts come as one group but are fields of their own in SightOptionTexts, so
    // they are copied across one by one.
    const almanac::CorrectionOptionTexts c = correctionTexts(options);
    t.hs = c.hs;
    t.ic = c.ic;
    t.height = c.height;
    t.limb = c.limb;
    t.temp = c.temp;
    t.pressure = c.pressure;
    return almanac::parseSightRequest(t, catalogue);
}

almanac::Outcome<std::vector<std::string>> keyLines(const ExerciseSight& sight, const almanac::StarCatalogue& catalogue)
{
    using Lines = almanac::Outcome<std::vector<std::string>>;
    const std::vector<OptionLine> options = sightOptions(sight, catalogue);
    // Each case parses first and solves only what parsed; a parser's refusal becomes the refusal
    // of the key.
    switch (sight.mode) {
    case SightMode::Reduce: {
        const auto request = reduceRequest(sight, catalogue);
        return request ? almanac::tablesMethodLines(*request, catalogue) : Lines::refused(request.error);
    }
    case SightMode::Noon: {
        const auto request = almanac::parseNoonSightRequest(latitudeTexts(options));
        return request ? almanac::noonSightLines(*request) : Lines::refused(request.error);
    }
    case SightMode::Polaris: {
        const auto request = almanac::parsePolarisSightRequest(latitudeTexts(options));
        return request ? almanac::polarisSightLines(*request, catalogue) : Lines::refused(request.error);
    }
    }
    // Reached only by a mode value outside the enumerators.
    return Lines::refused("no such mode");
}

} // namespace exercises
