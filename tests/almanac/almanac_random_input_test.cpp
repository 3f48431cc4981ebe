// SPDX-License-Identifier: GPL-3.0-or-later
// Any text typed into the sight's fields gives a figure or a message, never a fault:
// random texts built from the characters the fields use, run under the sanitizer build.
#include "almanac/angleinput.h"
#include "almanac/civiltime.h"
#include "almanac/sightlines.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace almanac;

// The length is drawn first, from 0 to 12, so empty texts turn up too. Both bounds of the
// distribution are inclusive, hence size() - 1 for the last index of the alphabet.
std::string randomText(std::mt19937& rng)
{
    static const std::string alphabet = "0123456789 .:-+NSEWnsewmftMFTa'\"\t";
    std::uniform_int_distribution<std::size_t> length(0, 12), pick(0, alphabet.size() - 1);
    std::string text(length(rng), ' ');
    for (char& c : text)
        c = alphabet[pick(rng)];
    return text;
}

// The rule under test is that a reader returns a value or a non-empty error; which of the two is
// right for a given text is not judged here.
TEST(AlmanacRandomInput, EveryReaderAnswersEveryText)
{
    const auto catalogue = parseStarCatalogue("Sirius\t6.75247697\t-16.71611569\t-546.01\t-1223.08\t0\t0\n");
    ASSERT_TRUE(catalogue);
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(14);
    for (int i = 0; i < 3000; ++i) {
        const std::string t = randomText(rng);
        // The braces make an initializer_list of bool, so each entry must be a plain bool. The
        // second call of a reader runs only when the first gave no value.
        const auto answers = {parseAngle(t, "Hs").value.has_value() || !parseAngle(t, "Hs").error.empty(),
                              parseHourAngle(t, "LHA").value.has_value() || !parseHourAngle(t, "LHA").error.empty(),
                              parseNorthSouth(t, "latitude").value.has_value() || !parseNorthSouth(t, "latitude").error.empty(),
                              parseEastWest(t, "longitude").value.has_value() || !parseEastWest(t, "longitude").error.empty(),
                              parseSignedMinutes(t, "IC").value.has_value() || !parseSignedMinutes(t, "IC").error.empty(),
                              parseHeightOfEye(t).value.has_value() || !parseHeightOfEye(t).error.empty(),
                              parseUt(t).value.has_value() || !parseUt(t).error.empty(),
                              parseDate(t).value.has_value() || !parseDate(t).error.empty()};
        for (bool answered : answers)
            EXPECT_TRUE(answered) << "\"" << t << "\"";
        // A whole reduction from random figures: lines or a message.
        SightOptionTexts texts;
        texts.lat = randomText(rng);
        texts.dec = randomText(rng);
        texts.lha = randomText(rng);
        texts.hs = randomText(rng);
        texts.height = randomText(rng);
        const auto request = parseSightRequest(texts, *catalogue);
        // Most of such texts may well be refused while parsing; the round then ends, since there
        // is no request to reduce.
        if (!request) {
            EXPECT_FALSE(request.error.empty());
            continue;
        }
        const auto lines = reduceLines(*request, *catalogue);
        // A request that parses can still be refused in the reduction, for example when the dip
        // takes a small Hs below 0, so a message counts as an answer here as well.
        EXPECT_TRUE(lines || !lines.error.empty());
    }
}

} // namespace
