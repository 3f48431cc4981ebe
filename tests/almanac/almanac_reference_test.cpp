// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac against the reference table of tools/almanac_reference.py (PyEphem, at the
// same TT), and the workbench's worked example rows.
#include "almanac/ephemeris.h"
#include "almanac/magnitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace almanac;

struct ReferenceRow {
    std::string date, ut, body, source;
    std::vector<std::string> fields; // GHA, Dec, SHA, GHA Aries, SD, HP
    std::string magnitude;           // empty where the almanac gives none
};

std::vector<ReferenceRow> readReference()
{
    std::ifstream in(ALMANAC_REFERENCE_PATH);
    std::vector<ReferenceRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t'))
            f.push_back(field);
        // The magnitude, last, is left out of the line where there is none.
        if (f.size() != 10 && f.size() != 11)
            continue;
        rows.push_back({f[0], f[1], f[2], f[9], {f[3], f[4], f[5], f[6], f[7], f[8]}, f.size() == 11 ? f[10] : ""});
    }
    return rows;
}

double angleDifferenceMinutes(double a, double b)
{
    // The remainder brings the difference into -180 to 180 degrees, so angles on both sides of 0
    // compare as close: 359.999 against 0.001 gives -0.002 degrees, or -0.12 minutes, instead of
    // nearly 360 degrees.
    return std::remainder(a - b, 360.0) * 60.0;
}

// Tolerances of the almanac, arc-minutes: 0.1' for the Sun and the Moon. Near the pole
// an hour angle's error is a small distance on the sky (Polaris's 1' of GHA is 0.015'):
// there GHA and SHA are held to the tolerance over the cosine of the declination, up to
// ten times it.
double placeTolerance(BodyKind kind)
{
    switch (kind) {
    case BodyKind::Sun:
    case BodyKind::Moon:
        return 0.1;
    case BodyKind::Venus:
    case BodyKind::Mars:
    case BodyKind::Jupiter:
    case BodyKind::Saturn:
        return 0.3;
    default:
        return 0.2;
    }
}
constexpr double sizeTolerance = 0.1;

TEST(AlmanacReference, EveryRowWithinTheAlmanacsTolerance)
{
    const auto catalogue = loadStarCatalogue(ALMANAC_STARS_PATH);
    ASSERT_TRUE(catalogue) << catalogue.error;
    const std::vector<ReferenceRow> rows = readReference();
    ASSERT_GE(rows.size(), 200u);
    std::map<std::string, double> worst; // per body and figure, for the record
    for (const ReferenceRow& r : rows) {
        SCOPED_TRACE(r.date + " " + r.ut + " " + r.body + " (" + r.source + ")");
        const auto body = findBody(r.body, *catalogue, AriesUse::Allowed);
        ASSERT_TRUE(body) << body.error;
        const auto date = parseDate(r.date);
        const auto ut = parseUt(r.ut);
        ASSERT_TRUE(date && ut);
        const auto e = almanacEntry(*body, Instant{*date, *ut}, *catalogue);
        ASSERT_TRUE(e) << e.error;
        const double tol = placeTolerance(body->kind);
        const double hourAngleTol = tol / std::max(std::cos(e->decDegrees * 3.14159265358979 / 180.0), 0.1);
        struct Figure {
            const char* name;
            std::optional<double> computed;
            bool angle;
            double tolerance;
        };
        const Figure figures[] = {
            {"GHA", e->ghaDegrees, true, hourAngleTol},
            {"Dec", e->decDegrees, true, tol},
            {"SHA", e->shaDegrees, true, hourAngleTol},
            {"GHA Aries", e->ghaAriesDegrees, true, 0.2},
            {"SD", e->sdMinutes, false, sizeTolerance},
            {"HP", e->hpMinutes, false, sizeTolerance},
        };
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            const Figure& f = figures[i];
            const std::string& text = r.fields[i];
            ASSERT_EQ(text.empty(), !f.computed.has_value()) << f.name << " given for one side only";
            if (text.empty())
                continue;
            const double expected = std::stod(text);
            const double error = f.angle ? angleDifferenceMinutes(*f.computed, expected) : *f.computed - expected;
            EXPECT_LE(std::fabs(error), f.tolerance)
                << f.name << ": expected " << expected << ", computed " << *f.computed << ", error " << error << "'";
            // The record of largest errors is PyEphem's alone: the worked example's rows are rounded to 0.1′.
            if (r.source.rfind("PyEphem", 0) == 0) {
                double& w = worst[r.body + " " + f.name];
                w = std::max(w, std::fabs(error));
            }
        }
    }
    // The magnitudes: a star's is the catalogue's own; a planet's comes from two models.
    for (const ReferenceRow& r : rows) {
        SCOPED_TRACE(r.date + " " + r.ut + " " + r.body);
        const auto body = findBody(r.body, *catalogue, AriesUse::Allowed);
        const auto date = parseDate(r.date);
        const auto ut = parseUt(r.ut);
        ASSERT_TRUE(body && date && ut);
        const std::optional<double> mag = visualMagnitude(*body, Instant{*date, *ut}, *catalogue);
        if (r.source.rfind("PyEphem", 0) != 0)
            continue;
        ASSERT_EQ(r.magnitude.empty(), !mag.has_value()) << "magnitude given for one side only";
        if (!mag)
            continue;
        const double error = *mag - std::stod(r.magnitude);
        EXPECT_LE(std::fabs(error), body->kind == BodyKind::Star ? 0.005 : 0.3)
            << "Mag: expected " << r.magnitude << ", computed " << *mag;
        double& w = worst[r.body + " Mag"];
        w = std::max(w, std::fabs(error));
    }
    for (const auto& [what, error] : worst)
        std::printf("largest error %-18s %.3f'\n", what.c_str(), error);
}

} // namespace
