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
    using I = InputText;
    static const std::array<AnglePair, 6> pairs{{
        {&C::Lat, &C::latScroll, I::Lat, &S::latFromText, plainBar<sphere::northSouthBarValue>,
         plainText<sphere::northSouthText>, false},
        {&C::lon, &C::lonScroll, I::Lon, &S::lonFromText, plainBar<sphere::longitudeBarValue>,
         plainText<sphere::longitudeText>, false},
        {&C::Dec, &C::decScroll, I::Dec, &S::decFromText, plainBar<sphere::northSouthBarValue>,
         plainText<sphere::northSouthText>, false},
        {&C::t, &C::tscroll, I::T, &S::tFromText, hourAngleBar, hourAngleText, false},
        {&C::Z, &C::zscroll, I::Z, &S::zFromText, plainBar<sphere::azimuthBarValue>,
         plainText<sphere::azimuthText>, false},
        {&C::Ho, &C::HScroll, I::Ho, &S::hoFromText, plainBar<sphere::altitudeBarValue>,
         plainText<sphere::altitudeText>, true},
    }};
    return pairs;
}

const AnglePair& anglePair(PairIndex which)
{
    return anglePairs()[std::size_t(which)];
}

} // namespace orlinde
