// SPDX-License-Identifier: GPL-3.0-or-later
// The star catalogue's text: a catalogue read from it has every star named once, at a
// place on the sky (RA 0 to 24 h, Dec within ±90°) with finite motions and a magnitude,
// where it has one, between −5 and 10, and found by its
// name; a text that is refused says why.
#include <cmath>
#include <string>
#include "fuzzcheck.h"
#include "almanac/starcatalogue.h"

using namespace almanac;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QString input = QString::fromUtf8(fuzz::bytesOf(data, size));
    const Outcome<StarCatalogue> read = parseStarCatalogue(text);
    if (!read) {
        FUZZ_CHECK(!read.error.empty(), input);
        return 0;
    }
    const StarCatalogue& catalogue = *read;
    FUZZ_CHECK(!catalogue.stars.empty(), input);
    std::size_t starLines = 0;   // lines that are not comments, at most one star each
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        starLines += end > start && text[start] != '#' ? 1 : 0;
        start = end + 1;
    }
    FUZZ_CHECK(catalogue.stars.size() <= starLines, input);
    for (std::size_t i = 0; i < catalogue.stars.size(); ++i) {
        const CatalogueStar& s = catalogue.stars[i];
        FUZZ_CHECK(!s.name.empty() && s.name.find('\t') == std::string::npos, input);
        FUZZ_CHECK(s.raHours >= 0.0 && s.raHours < 24.0 && std::fabs(s.decDegrees) <= 90.0, input);
        FUZZ_CHECK(std::isfinite(s.pmRaCosDecMasPerYear) && std::isfinite(s.pmDecMasPerYear) &&
                       std::isfinite(s.parallaxMas) && std::isfinite(s.radialVelocityKmS),
                   input);
        FUZZ_CHECK(!s.visualMagnitude || (*s.visualMagnitude > -5.0 && *s.visualMagnitude < 10.0), input);
        FUZZ_CHECK(catalogue.find(s.name) == int(i), input);
    }
    return 0;
}
