// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/anglepairs.h"

#include "orlinde/form1.h"
#include "sphere/angletext.h"

namespace orlinde {

namespace {

// Adapters to one signature; only the meridian-angle pair reads the LHA state.
template <std::optional<int> (*F)(const QString&)>
std::optional<int> plainBar(const QString& text, bool) { return F(text); }

template <QString (*F)(int)>
QString plainText(int v, bool) { return F(v); }

std::optional<int> hourAngleBar(const QString& t, bool lhaMode)
{
    return sphere::hourAngleBarValue(t, lhaMode);
}

// The bar holds the westward hour angle in both states of the LHA box, so text, bar
// and drawing agree whichever notation `t` is in.
QString hourAngleText(int v, bool lhaMode)
{
    return lhaMode ? sphere::localHourAngleText(v) : sphere::meridianAngleText(v);
}

} // namespace

const std::array<AnglePair, 6>& anglePairs()
{
    using C = Form1Controls;
    using S = Form1State;
    static const std::array<AnglePair, 6> pairs{{
        {&C::Lat, &C::latScroll, &S::latFromText, plainBar<sphere::northSouthBarValue>,
         plainText<sphere::northSouthText>, true, false},
        {&C::lon, &C::lonScroll, &S::lonFromText, plainBar<sphere::longitudeBarValue>,
         plainText<sphere::longitudeText>, false, false},
        {&C::Dec, &C::decScroll, &S::decFromText, plainBar<sphere::northSouthBarValue>,
         plainText<sphere::northSouthText>, true, false},
        {&C::t, &C::tscroll, &S::tFromText, hourAngleBar, hourAngleText, true, false},
        {&C::Z, &C::zscroll, &S::zFromText, plainBar<sphere::azimuthBarValue>,
         plainText<sphere::azimuthText>, true, false},
        {&C::Ho, &C::HScroll, &S::hoFromText, plainBar<sphere::altitudeBarValue>,
         plainText<sphere::altitudeText>, true, true},
    }};
    return pairs;
}

const AnglePair& anglePair(PairIndex which)
{
    return anglePairs()[std::size_t(which)];
}

} // namespace orlinde
