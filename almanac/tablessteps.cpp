// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/tablessteps.h"

#include <cctype>
#include <sstream>
#include "almanac/almanactext.h"

namespace almanac {

namespace {

// Names, writes and reads back the figures of the work form. A constant table with one row a step
// holds its label, form and tolerance, and the lookups index it straight by StepId, so its order
// must follow the enum; two static_asserts hold that at compile time. formatStepValue and
// readStepValue both switch on the step's form and share its units, so a change of notation has to
// be made in both.
struct StepRow {
    StepId id;
    const char* label;
    StepForm form;
    StepTolerance tolerance;
};

using F = StepForm;
using T = StepTolerance;

// One row a step, in StepId's order.
constexpr StepRow stepRows[] = {
    {StepId::GhaHour, "GHA hour", F::Angle, T::Exact},
    {StepId::GhaAriesHour, "GHA Aries hour", F::Angle, T::Exact},
    {StepId::Increment, "Increment", F::Angle, T::Exact},
    {StepId::VCorr, "v corr", F::Correction, T::Exact},
    {StepId::Sha, "SHA", F::Angle, T::Exact},
    {StepId::Gha, "GHA", F::Angle, T::Exact},
    {StepId::DecHour, "Dec hour", F::Declination, T::Exact},
    {StepId::DecDCorr, "Dec d corr", F::Correction, T::Exact},
    {StepId::Dec, "Dec", F::Declination, T::Exact},
    {StepId::ALat, "aLat", F::Declination, T::Exact},
    {StepId::ALon, "aLon", F::Longitude, T::Exact},
    {StepId::Lha, "LHA", F::Angle, T::Exact},
    {StepId::HcTab, "Hc tab", F::Altitude, T::Exact},
    {StepId::HcD, "d", F::Correction, T::Exact},
    {StepId::HcDCorr, "Hc d corr", F::Correction, T::WithinATenth},
    {StepId::Hc, "Hc", F::Altitude, T::Exact},
    {StepId::Z, "Z", F::Azimuth, T::Exact},
    {StepId::Zn, "Zn", F::Azimuth, T::Exact},
    {StepId::Hs, "Hs", F::Altitude, T::Exact},
    {StepId::Ic, "IC", F::Correction, T::Exact},
    {StepId::Dip, "Dip", F::Correction, T::Exact},
    {StepId::Ha, "Ha", F::Altitude, T::Exact},
    {StepId::MainCorr, "Main corr", F::Correction, T::Exact},
    {StepId::Parallax, "Parallax", F::Correction, T::WithinATenth},
    {StepId::Additional, "Additional", F::Correction, T::WithinATenth},
    {StepId::Ho, "Ho", F::Altitude, T::Exact},
    {StepId::Intercept, "Intercept", F::Intercept, T::Exact},
};
// A step added to the enum without a row stops the build here. The check also keeps the loop of
// rowsInOrder within the table.
static_assert(std::size(stepRows) == stepCount);

// Compares each row's id with its position. It is run by the compiler, so a row out of place fails
// the build rather than giving a step another one's label.
constexpr bool rowsInOrder()
{
    for (std::size_t k = 0; k < stepCount; ++k)
        if (std::size_t(stepRows[k].id) != k)
            return false;
    return true;
}
static_assert(rowsInOrder());

const StepRow& row(StepId id) { return stepRows[std::size_t(id)]; }

// The letter carries the sign, so the size alone is formatted: −81 becomes "S 0 08.1", and 0 takes
// the positive name.
std::string named(long long tenths, const char* positive, const char* negative)
{
    return std::string(tenths < 0 ? negative : positive) + " " + formatDegreesMinutesTenths(tenths < 0 ? -tenths : tenths);
}

// "12", "12.3" as tenths; none for anything else (a sign, two decimals).
std::optional<long long> tenthsOf(const std::string& word)
{
    long long whole = 0, tenth = 0;
    std::size_t k = 0;
    for (; k < word.size() && std::isdigit(static_cast<unsigned char>(word[k])); ++k)
        whole = whole * 10 + (word[k] - '0');
    // A digit must come before any point: ".5" is refused, and so is the empty word that a lone
    // sign leaves behind.
    if (k == 0 || k > 9)
        return std::nullopt;
    if (k < word.size()) {
        // Just one digit may follow the point, and it must end the word: "12.3" passes, "12." and
        // "12.34" do not.
        if (word[k] != '.' || k + 2 != word.size() || !std::isdigit(static_cast<unsigned char>(word[k + 1])))
            return std::nullopt;
        tenth = word[k + 1] - '0';
    }
    return whole * 10 + tenth;
}

// "D MM.M" as tenths of an arc-minute.
std::optional<long long> degreesMinutesOf(const std::string& degrees, const std::string& minutes)
{
    // Both words are read as tenths, so whole degrees are a multiple of 10: "35" is 350, while
    // "35.5" is 355 and refused. "35 19.4" gives 350 / 10 × 600 + 194 = 21194.
    const auto d = tenthsOf(degrees), m = tenthsOf(minutes);
    if (!d || !m || *d % 10 != 0 || *m >= 600)
        return std::nullopt;
    return *d / 10 * 600 + *m;
}

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A leading sign taken off `word`: −1, +1, or 0 when there is none.
int takeSign(std::string& word)
{
    // Changes the caller's word, so that tenthsOf, which knows no signs, can read the rest.
    if (word.empty() || (word[0] != '+' && word[0] != '-'))
        return 0;
    const int sign = word[0] == '-' ? -1 : 1;
    word.erase(0, 1);
    return sign;
}

} // namespace

// The form fixes how many words there must be; a sign or a letter settles the sign, and the rest
// is read as an unsigned number.
std::optional<long long> readStepValue(StepId id, const std::string& text)
{
    std::vector<std::string> w = wordsOf(text);
    if (w.empty())
        return std::nullopt;
    const auto upper = [](std::string s) {
        // toupper is undefined for a negative char, hence the cast.
        for (char& c : s)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    switch (stepForm(id)) {
    case F::Angle:
    case F::Altitude: {
        if (w.size() != 2)
            return std::nullopt;
        // An Angle keeps its sign in the word, where tenthsOf refuses it. For an Altitude the sign
        // is set aside and put on the whole value, so that "-0 30.0" gives −300 instead of losing
        // its minus with the zero degrees.
        const int sign = stepForm(id) == F::Altitude ? takeSign(w[0]) : 0;
        const auto v = degreesMinutesOf(w[0], w[1]);
        // The last angle taken is "359 59.9", or 215999; "360 00.0" is refused rather than turned
        // into 0.
        if (!v || (stepForm(id) == F::Angle && *v >= 360 * 600))
            return std::nullopt;
        return sign < 0 ? -*v : *v;
    }
    case F::Declination:
    case F::Longitude: {
        const std::string positive = stepForm(id) == F::Declination ? "N" : "E";
        const std::string negative = stepForm(id) == F::Declination ? "S" : "W";
        if (w.size() != 3 || (upper(w[0]) != positive && upper(w[0]) != negative))
            return std::nullopt;
        const auto v = degreesMinutesOf(w[1], w[2]);
        return v ? std::optional<long long>(upper(w[0]) == negative ? -*v : *v) : std::nullopt;
    }
    case F::Correction: {
        if (w.size() != 1)
            return std::nullopt;
        // "0.3" and "+0.3" both give 3 and "-0.3" gives −3; in "+-0.3" the second sign stays in
        // the word and is refused.
        const int sign = takeSign(w[0]);
        const auto v = tenthsOf(w[0]);
        return v ? std::optional<long long>(sign < 0 ? -*v : *v) : std::nullopt;
    }
    case F::Azimuth: {
        // No sign is taken off, so a signed azimuth is refused, and so is "360", which is 3600.
        const auto v = w.size() == 1 ? tenthsOf(w[0]) : std::nullopt;
        return v && *v < 3600 ? v : std::nullopt;
    }
    case F::Intercept: {
        if (w.size() != 2 || (upper(w[1]) != "T" && upper(w[1]) != "A"))
            return std::nullopt;
        const auto v = tenthsOf(w[0]);
        // Away is held as negative: "0.8 A" gives −8.
        return v ? std::optional<long long>(upper(w[1]) == "A" ? -*v : *v) : std::nullopt;
    }
    }
    return std::nullopt;
}

const char* stepLabel(StepId id) { return row(id).label; }
StepForm stepForm(StepId id) { return row(id).form; }
StepTolerance stepTolerance(StepId id) { return row(id).tolerance; }
bool isGivenStep(StepId id) { return id == StepId::Hs || id == StepId::Ic; }

std::string formatStepValue(StepId id, long long value)
{
    switch (stepForm(id)) {
    case F::Angle:
    case F::Altitude: return formatDegreesMinutesTenths(value);
    case F::Declination: return named(value, "N", "S");
    case F::Longitude: return named(value, "E", "W");
    case F::Correction: return formatCorrectionTenths(value);
    // The unit is the degree here, but the writing is the same whole and tenth: 1253 becomes
    // "125.3".
    case F::Azimuth: return formatMinutesTenths(value);
    // An intercept of 0 is written as toward, "0.0 T".
    case F::Intercept: return formatMinutesTenths(value < 0 ? -value : value) + (value < 0 ? " A" : " T");
    }
    return {};
}

std::string stepLine(const TablesStep& step)
{
    return std::string(stepLabel(step.id)) + " " + formatStepValue(step.id, step.value);
}

} // namespace almanac
