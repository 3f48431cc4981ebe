// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sky of one UT day kept for many instants of it: the frame's slow series (the
// Earth's ephemeris, the precession-nutation) and the Moon's and the planets' series,
// worked at instants a few hours apart when the day is first asked for and interpolated
// between (cubic Lagrange, theorysamples.h). For a window that shows the sky at one time
// after another: a few milliseconds for a new day (some 40 places of the series), then a
// small part of the series' cost an instant, within 0.001′ of the series' own places.

#include "almanac/body.h"
#include "almanac/civiltime.h"

#include <memory>

namespace almanac {

struct SkyFrame;
class TheorySamples;

class DaySamples {
public:
    DaySamples();
    ~DaySamples();
    DaySamples(DaySamples&&) noexcept;
    DaySamples& operator=(DaySamples&&) noexcept;

    // Internal to the almanac (skyview.h takes the samples whole).
    // The samples cover the UT day of `date` from here on, worked again only for another
    // day; a date the almanac takes (unchecked).
    void cover(const CivilDate& date);
    // The frame at a UT of the day covered (after cover), seconds in [0, 86400).
    SkyFrame frameAt(double utSeconds) const;
    // The body's series for the day covered; none for the Sun, the stars and Aries.
    const TheorySamples* theory(BodyKind kind) const;

private:
    struct Day;
    std::unique_ptr<Day> day_;
};

} // namespace almanac
