// SPDX-License-Identifier: GPL-3.0-or-later
// orlinde's angle texts: the number and hemisphere letter of each field, the scroll-bar
// value a text maps to, the bar value written back as text, and the meridian-angle/LHA
// conversions of the t field.
#include <cmath>
#include <optional>
#include "fuzzcheck.h"
#include "sphere/angletext.h"

namespace {

using BarOfText = std::optional<int> (*)(const QString&);
using TextOfBar = QString (*)(int);

// One text and scroll-bar pair: the bar's range and both directions of the mapping.
struct Pair {
    int max;
    BarOfText bar;
    TextOfBar text;
};

std::optional<int> hourAngleBar(const QString& t) { return sphere::hourAngleBarValue(t, false); }
std::optional<int> localHourAngleBar(const QString& t) { return sphere::hourAngleBarValue(t, true); }

const Pair pairs[] = {
    {180, sphere::northSouthBarValue, sphere::northSouthText},
    {360, sphere::longitudeBarValue, sphere::longitudeText},
    {360, hourAngleBar, sphere::meridianAngleText},
    {360, localHourAngleBar, sphere::localHourAngleText},
    {360, sphere::azimuthBarValue, sphere::azimuthText},
    {180, sphere::altitudeBarValue, sphere::altitudeText},
};

// A bar value of the text lies on the bar, and the bar's own text for it maps back to it,
// so setting the bar from the text raises no second change.
void checkPair(const Pair& p, const QString& text)
{
    const std::optional<int> v = p.bar(text);
    if (!v)
        return;
    FUZZ_CHECK(*v >= 0 && *v <= p.max, text);
    FUZZ_CHECK(p.bar(p.text(*v)) == v, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::typedText(data, size);

    FUZZ_CHECK(!std::isnan(sphere::angleNumber(text)), text);
    FUZZ_CHECK(!std::isnan(sphere::angleValue(text)), text);
    FUZZ_CHECK(sphere::isNorth(text) == (sphere::hemisphereLetter(text) == u'N'), text);
    FUZZ_CHECK(std::fabs(sphere::signedLatitude(text)) == std::fabs(sphere::angleValue(text)), text);
    (void)sphere::signedAngle(text, u'E');
    for (const bool lha : {false, true}) {
        FUZZ_CHECK(!std::isnan(sphere::westwardHourAngle(text, lha)), text);
        (void)sphere::westMeridianAngle(text, lha);
    }
    for (const Pair& p : pairs)
        checkPair(p, text);

    const QString caption = sphere::distanceCaption(text);
    FUZZ_CHECK(caption.startsWith(QLatin1String("Dist: ")) && caption.endsWith(QLatin1String(" nm")), text);

    // Ticking and clearing the LHA box: the texts it writes are angle texts in their turn.
    const QString lha = sphere::toLocalHourAngleText(text);
    const QString back = sphere::toMeridianAngleText(lha);
    const QString again = sphere::toMeridianAngleText(text);
    for (const QString& t : {lha, back, again}) {
        for (const Pair& p : pairs)
            checkPair(p, t);
    }
    const QChar letter = sphere::hemisphereLetter(back);
    FUZZ_CHECK(letter == u'W' || letter == u'E', text);
    return 0;
}
