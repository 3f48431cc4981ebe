// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every body the suite knows, one row each: the Sun, the Moon, the four navigational
// planets, the 57 navigational stars, Polaris and Aries. The almanac places a body by
// its row's theory and gives SD and HP where the row says so; the sphere lists the
// rows the Body box lists and draws each row's symbol. A new body is a new row (a star
// also needs its line in the almanac's star file, under the row's box name).

#include <array>
#include <span>
#include <string_view>

namespace bodies {

// The radii of the discs whose semi-diameter the almanac gives, km.
inline constexpr double sunRadiusKm = 696000.0;
inline constexpr double moonRadiusKm = 1737.4;

enum class BodyKind { Sun, Moon, Venus, Mars, Jupiter, Saturn, Star, Aries };

// What places the body (the almanac's ephemeris says how each is used).
enum class Theory {
    EarthOrbit,     // the Sun: the Earth's orbit, ERFA's eraEpv00
    LunarTheory,    // the Moon: ELP 2000-82B, libnova
    PlanetTheory,   // VSOP87, libnova
    StarCatalogue,  // the star file's place and proper motion
    SiderealTime,   // Aries: the Earth's rotation alone
};

// Where the body's visual magnitude comes from; the Sun, the Moon and Aries have none.
enum class MagnitudeSource { None, StarCatalogue, PlanetModel };

// The time diagram's symbol pictures (sphere/bodysymbols.h), in their order.
enum class BodySymbol { Sun = 0, Moon = 1, Aries = 2, Star = 3, Jupiter = 4, Mars = 5, Venus = 6, Saturn = 7 };

// Whether the designed Body box lists the body. Polaris and Aries are known to the
// almanac and the command line, not to the box.
enum class BoxListing { Listed, NotListed };

struct BodyRow {
    BodyKind kind;
    std::string_view boxName;                     // the Body box's spelling; the name printed
    std::array<std::string_view, 2> alsoAccepted; // other spellings a user may type; "" unused
    Theory theory;
    double radiusKm;          // for the semi-diameter; 0 where the almanac gives no SD
    bool horizontalParallax;  // the almanac gives HP (the Moon and the near planets)
    MagnitudeSource magnitude;
    BodySymbol symbol;
    BoxListing box;
};

// The rows, the Body box's order first (Sun, Moon, planets, stars A to Z), then the
// bodies the box does not list.
std::span<const BodyRow> bodyTable();

// The row of that name: its box name or another accepted spelling, in any ASCII letter
// case, blanks at either end ignored. Null when no row has the name.
const BodyRow* findBodyRow(std::string_view name);
// The row whose box name is exactly `name`, case included. Null otherwise.
const BodyRow* bodyRowNamed(std::string_view name);
// The row of a kind other than Star (there is one each). Null for Star.
const BodyRow* bodyRowOfKind(BodyKind kind);

} // namespace bodies
