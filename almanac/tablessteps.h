// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a sight worked by the tables (almanac/tablesmethod.h), as a work form
// lists them. Every value is a whole number of tenths in its form's unit:
//   Angle        tenths of an arc-minute, [0°, 360°): GHA, SHA, increment, LHA  "255 28.5"
//   Altitude     tenths of an arc-minute, signed: Hc, Hs, Ha, Ho                "35 19.4"
//   Declination  tenths of an arc-minute, north positive: Dec, aLat           "S 0 08.1"
//   Longitude    tenths of an arc-minute, east positive: aLon                  "W 16 13.7"
//   Correction   tenths of an arc-minute, signed: v corr, d, IC, Dip, ...       "+0.3"
//   Azimuth      tenths of a degree, [0, 360): Z, Zn                            "125.3"
//   Intercept    tenths of a nautical mile, toward positive                     "0.8 T"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace almanac {

inline constexpr long long tenthsPerDegree = 600;                      // tenths of an arc-minute
inline constexpr long long fullCircleTenths = 360 * tenthsPerDegree;
inline constexpr long long azimuthCircleTenths = 3600;                 // tenths of a degree

// `tenths` within [0, circle): an angle taken round the circle.
constexpr long long withinCircle(long long tenths, long long circle = fullCircleTenths)
{
    tenths %= circle;
    return tenths < 0 ? tenths + circle : tenths;
}

// In the order of a work form. A sight uses those its body and its Hs call for.
enum class StepId {
    GhaHour,       // GHA at the whole hour (Sun, Moon, planets)
    GhaAriesHour,  // GHA of Aries at the whole hour (stars)
    Increment,
    VCorr,         // Moon and planets
    Sha,           // stars
    Gha,
    DecHour,       // Sun, Moon, planets
    DecDCorr,      // Sun, Moon, planets
    Dec,
    ALat,
    ALon,
    Lha,
    HcTab,
    HcD,
    HcDCorr,       // with the double-second-difference correction where the table marks it
    Hc,
    Z,
    Zn,
    Hs,            // given
    Ic,            // given
    Dip,
    Ha,
    MainCorr,
    Parallax,      // Venus and Mars
    Additional,    // temperature or pressure not standard
    Ho,
    Intercept,
};
inline constexpr std::size_t stepCount = std::size_t(StepId::Intercept) + 1;

enum class StepForm { Angle, Altitude, Declination, Longitude, Correction, Azimuth, Intercept };

// How close a student's figure must come: the same at the printed 0.1, or within 0.1
// where the step rounds an interpolation of its own (Hc d corr, the Moon's main
// correction, the parallax of Venus and Mars, the additional correction).
enum class StepTolerance { Exact, WithinATenth };

struct TablesStep {
    StepId id = StepId::GhaHour;
    long long value = 0;          // tenths in the form's unit
    std::string rule;             // for a student: what the step takes, never its figure
    std::vector<StepId> inputs;   // the earlier steps it is worked from
};

// A figure for each step, by StepId; none where there is none.
using StepValues = std::array<std::optional<long long>, stepCount>;

// "GHA hour", "Increment", "v corr", ... as a work form names the step.
const char* stepLabel(StepId id);
StepForm stepForm(StepId id);
StepTolerance stepTolerance(StepId id);
// Given with the sight rather than worked: Hs and IC.
bool isGivenStep(StepId id);
// The value in its form: "255 28.5", "S 0 08.1", "+0.3", "125.3", "0.8 T".
std::string formatStepValue(StepId id, long long value);
// A figure typed in the step's form, as formatStepValue writes it, read back: blanks at
// either end and between the parts are free, the minutes may go without their tenth
// ("16 41"), a correction without its sign is added, and N, S, E, W, T and A may be in
// either case. None for an empty text and for one that is not of the form (more than
// one decimal, minutes of 60 or more, a name missing).
std::optional<long long> readStepValue(StepId id, const std::string& text);
// The label, a blank, the value: "GHA hour 255 28.5".
std::string stepLine(const TablesStep& step);

} // namespace almanac
