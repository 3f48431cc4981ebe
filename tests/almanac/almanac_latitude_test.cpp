// SPDX-License-Identifier: GPL-3.0-or-later
// The latitude by Polaris where the reduction's altitude has two latitudes: with Polaris
// on the observer's meridian (LHA 0) its altitude at latitude L is 90° − |L − Dec|, so an
// Ho near the zenith is reached at Dec − (90° − Ho) and at Dec + (90° − Ho); the solver
// takes the first unless the DR is nearer the second.
#include "almanac/latitudesight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace almanac;

TEST(PolarisLatitude, TheDrChoosesBetweenTheTwoLatitudesNearTheZenith)
{
    const auto loaded = loadStarCatalogue(ALMANAC_STARS_PATH);
    ASSERT_TRUE(loaded) << loaded.error;
    const StarCatalogue& catalogue = *loaded;
    const Instant instant{{2027, 3, 20}, 19.5 * 3600.0};
    const auto polaris = almanacEntry(Body{BodyKind::Star, catalogue.find("Polaris")}, instant, catalogue);
    ASSERT_TRUE(polaris);
    // The longitude east that puts Polaris on the meridian: LHA = GHA + longitude = 0.
    const double lon = polaris->ghaDegrees > 180.0 ? 360.0 - polaris->ghaDegrees : -polaris->ghaDegrees;
    const double dec = polaris->decDegrees;

    PolarisSightRequest request;
    request.instant = instant;
    request.longitudeEastDegrees = lon;
    request.sight.hsDegrees = 89.8;
    request.sight.limb = Limb::Centre;
    // Refraction at 89.8° is a few thousandths of a minute.
    const struct {
        const char* name;
        std::optional<double> dr;
        double latitude;
    } rows[] = {
        {"without a DR: below the culmination", std::nullopt, dec - 0.2},
        {"a DR below", 89.0, dec - 0.2},
        {"a DR beyond the culmination", 89.8, dec + 0.2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        request.drLatitudeDegrees = row.dr;
        const auto work = workPolarisSight(request, catalogue);
        ASSERT_TRUE(work) << work.error;
        EXPECT_NEAR(work->latitudeDegrees, row.latitude, 0.01 / 60.0);
    }
    // Half a turn later in hour angle Polaris stands highest at the pole, at its
    // declination: no latitude gives it 89.8°.
    request.longitudeEastDegrees = lon > 0.0 ? lon - 180.0 : lon + 180.0;
    request.drLatitudeDegrees.reset();
    const auto none = workPolarisSight(request, catalogue);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error, "Polaris reaches that altitude at no latitude at that longitude and instant");
    request.sight.hsDegrees = dec - 0.5;
    EXPECT_TRUE(workPolarisSight(request, catalogue));
}

} // namespace
