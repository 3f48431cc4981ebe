// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/starcatalogue.h"

#include "bodies/textcase.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace almanac {

namespace {

// Reads the star catalogue's text into memory and finds stars in it by name. Loading takes in the
// whole file and hands its text to the parser, which splits each line at its tabs, reads the
// numbers and keeps the star only if every check passes and the name is new. The first failure
// refuses the whole catalogue, so a caller never holds part of one.
bool readNumber(const std::string& field, double& out)
{
    const char* first = field.data();
    const char* last = first + field.size();
    // from_chars ignores the locale, skips no leading space and takes no plus sign: "+1.5" and "
    // 1.5" both fail.
    auto [end, ec] = std::from_chars(first, last, out);
    // The number must fill the field, so "12.3h" fails; "inf" and "nan" do parse, and isfinite
    // turns them away.
    return ec == std::errc() && end == last && std::isfinite(out);
}

// Empty fields are kept, so n tabs give n + 1 fields. A tab after the sixth number thus makes an
// empty eighth field, which is then refused as a magnitude.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

} // namespace

int StarCatalogue::find(const std::string& name) const
{
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (bodies::equalIgnoringCase(stars[i].name, name))
            return static_cast<int>(i);
    }
    return -1;
}

Outcome<StarCatalogue> parseStarCatalogue(const std::string& text)
{
    StarCatalogue catalogue;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Comments and blank lines count too, so a refusal names the line an editor shows.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> f = splitTabs(line);
        CatalogueStar s;
        // In the order of the file's columns: numbers[i] takes field i + 1, after the name.
        double* numbers[] = {&s.raHours, &s.decDegrees, &s.pmRaCosDecMasPerYear, &s.pmDecMasPerYear,
                             &s.parallaxMas, &s.radialVelocityKmS};
        bool good = (f.size() == 7 || f.size() == 8) && !f[0].empty();
        for (std::size_t i = 0; good && i < std::size(numbers); ++i)
            good = readNumber(f[i + 1], *numbers[i]);
        // 24 h is refused and has to be written as 0, while both poles are taken.
        good = good && s.raHours >= 0.0 && s.raHours < 24.0 && std::fabs(s.decDegrees) <= 90.0;
        if (good && f.size() == 8) {
            // Magnitudes of the naked-eye sky, with room for the brightest planet-like stars.
            double magnitude = 0.0;
            good = readNumber(f[7], magnitude) && magnitude > -5.0 && magnitude < 10.0;
            s.visualMagnitude = magnitude;
        }
        if (!good)
            return Outcome<StarCatalogue>::refused("the star catalogue's line " + std::to_string(lineNumber)
                                                   + " is not a star's name and six numbers");
        s.name = f[0];
        // find ignores letter case, so names that differ only in case are duplicates here.
        if (catalogue.find(s.name) >= 0)
            return Outcome<StarCatalogue>::refused("the star catalogue lists " + s.name + " twice");
        catalogue.stars.push_back(std::move(s));
    }
    if (catalogue.stars.empty())
        return Outcome<StarCatalogue>::refused("the star catalogue holds no star");
    return Outcome<StarCatalogue>::ok(std::move(catalogue));
}

Outcome<StarCatalogue> loadStarCatalogue(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Outcome<StarCatalogue>::refused("the star catalogue " + path + " cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return Outcome<StarCatalogue>::refused("the star catalogue " + path + " cannot be read");
    return parseStarCatalogue(text.str());
}

} // namespace almanac
