#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the daily page's whole-hour figures of the hand-worked sights in
tests/almanac/almanac_tablesmethod_test.cpp, from an independent computation: PyEphem
(Debian's python3-ephem), at the same TT and Earth rotation as tools/almanac_reference.py
takes them (whose helpers it uses). Run with the system Python:
    /usr/bin/python3 tools/almanac_hours.py

Each figure is rounded to 0.1' as the page prints it: GHA (Aries' for a star) and Dec at
the hour and at the next hour, SHA for a star, HP for the Moon, Venus and Mars. From the
rounded figures: v = the hour's change of GHA less 15 00.0' (planets) or 14 19.0' (the
Moon), d = the size of the hour's change of Dec. A figure whose unrounded value lies
within 0.01' of a rounding edge is marked '*': a page made by another computation could
print it a tenth either way, so the hand-worked sights avoid such hours.
"""
import math

import ephem

import almanac_reference as ref

# (row, body, date, hour): the hours of the hand-worked sights.
HOURS = [
    (1, "Sun", "2027-03-20", 14),
    (2, "Sirius", "2027-03-20", 19),
    (3, "Moon", "2027-02-16", 21),
    (4, "Venus", "2027-05-08", 10),
]
BODIES = dict(ref.PLANETS)
STARS = dict(ref.STARS)


def at(body_name, date, hour):
    """GHA (Aries for a star), Dec, SHA, HP in arc-minutes, unrounded."""
    ut = ephem.Date(date.replace("-", "/") + f" {hour:02d}:00:00")
    ut_e, _tt = ref.ephem_ut_for_same_tt(ut)
    gast = ref.gast_degrees(ut)
    star = body_name not in BODIES
    body = ephem.star(STARS[body_name]) if star else BODIES[body_name]()
    body.compute(ut_e, epoch=ut_e)
    ra = math.degrees(body.g_ra)
    gha = gast if star else (gast - ra) % 360
    sha = (360 - ra) % 360 if star else None
    hp = None
    if body_name in ref.HORIZONTAL_PARALLAX:
        hp = math.degrees(math.asin(ref.EARTH_RADIUS_KM / (body.earth_distance * ref.AU_KM))) * 60
    return gha * 60, math.degrees(body.g_dec) * 60, None if sha is None else sha * 60, hp


def tenths(minutes):
    """Rounded to 0.1' (halves away from zero), and whether it lies near a rounding edge."""
    scaled = minutes * 10
    rounded = math.floor(abs(scaled) + 0.5) * (1 if scaled >= 0 else -1)
    near = abs(abs(scaled - math.trunc(scaled)) - 0.5) < 0.1
    return rounded, near


def angle(t):
    sign = "-" if t < 0 else ""
    t = abs(t)
    return f"{sign}{t // 600} {t % 600 // 10:02d}.{t % 10}"


def declination(t):
    return ("S " if t < 0 else "N ") + angle(abs(t))


def main():
    print(f"# PyEphem {ephem.__version__} (python3-ephem), same TT as tools/almanac_reference.py")
    print("# row body date hour: GHA, Dec [SHA] [HP]; next hour GHA, Dec; v, d (* near a rounding edge)")
    for row, name, date, hour in HOURS:
        gha, dec, sha, hp = at(name, date, hour)
        # The next hour: these hours are none of them the day's last.
        gha1, dec1, _, _ = at(name, date, hour + 1)
        figures = [tenths(gha % 21600), tenths(dec)]
        nexts = [tenths(gha1 % 21600), tenths(dec1)]
        text = f"{row} {name} {date} {hour:02d}h: GHA {angle(figures[0][0])}{'*' if figures[0][1] else ''}"
        text += f", Dec {declination(figures[1][0])}{'*' if figures[1][1] else ''}"
        if sha is not None:
            s = tenths(sha)
            text += f", SHA {angle(s[0])}{'*' if s[1] else ''}"
        if hp is not None:
            h = tenths(hp)
            text += f", HP {h[0] / 10:.1f}{'*' if h[1] else ''}"
        text += f"; next GHA {angle(nexts[0][0])}{'*' if nexts[0][1] else ''}"
        text += f", Dec {declination(nexts[1][0])}{'*' if nexts[1][1] else ''}"
        if sha is None:
            rate = 8590 if name == "Moon" else 9000
            change = (nexts[0][0] - figures[0][0]) % 216000
            if name != "Sun":
                text += f"; v {(change - rate) / 10:+.1f}"
            text += f", d {abs(nexts[1][0] - figures[1][0]) / 10:.1f}"
        print(text)


if __name__ == "__main__":
    main()
