#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes tests/almanac/events.tsv, the events of the day of an independent computation:
PyEphem (Debian's python3-ephem, its libastro: VSOP87 Sun, ELP2000 Moon, its own
precession, nutation, aberration and sidereal time). Run with the system Python:
    /usr/bin/python3 tools/almanac_events.py > tests/almanac/events.tsv

The bodies are placed as tools/almanac_reference.py places them (the same TT, the Earth's
rotation at the UT itself), and their geocentric altitude is worked from PyEphem's
apparent geocentric RA and Dec and its sidereal time. The events are the nautical
almanac's: the Sun's centre at -50' (sunrise, sunset), -6 and -12 degrees (civil and
nautical twilight); the Moon's centre at -34' - SD + HP, SD PyEphem's apparent radius and
HP asin(6378.14 km / its distance); meridian passage at LHA 0. They are found by sampling
the altitude every minute through the day and halving each crossing down to a tenth of a
second, never with PyEphem's next_rising or next_setting (which can loop for ever on a
Moon that only grazes the horizon far north). The first event of each kind in the day is
kept; a day's events run from 30 s before 0 h to 30 s before 24 h (those that round to
one of its minutes). Without one, the word: "always up" / "never up" (Sun and Moon rise
and set), "all night" (a twilight whose depression the Sun never reaches), "none" (a
twilight the Sun never rises to, or an event the body makes on other days only).
"""
import math
import os
import sys

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from almanac_reference import AU_KM, EARTH_RADIUS_KM, ephem_ut_for_same_tt, gast_degrees  # noqa: E402

MOON_RADIUS_KM = 1737.4
STEP = 60.0
DAY_START, DAY_END = -30.0, 86400.0 - 30.0

# Four seasons, latitudes from 72 N to 60 S, longitudes round the world: among them a
# polar day (72 N in June), a polar night (72 N in December), twilight all night (60 N
# and 50 N in June) and the Moon days found below.
SEASONS = ["2027-03-20", "2027-06-21", "2027-09-23", "2027-12-21"]
PLACES = [(72.0, 20.0), (60.0, -5.0), (50.0, 0.0), (38.0, 24.3926), (0.0, -150.0),
          (-35.0, 150.0), (-60.0, -70.0)]
OTHER_CASES = [("1955-01-10", 40.0, -74.0), ("2090-07-04", -33.9, 18.4), ("2027-06-21", 68.0, 15.0),
               ("2027-12-21", 66.0, -20.0), ("2031-05-15", 12.5, 179.5), ("2031-05-15", 12.5, -179.5),
               # The almanac's first and last days.
               ("1900-01-01", 51.5, 0.0), ("2100-12-31", -45.0, 170.0)]


class Day:
    def __init__(self, date):
        self.ut0 = ephem.Date(date.replace("-", "/") + " 00:00:00")
        self.cache = {}

    def places(self, seconds):
        """(GAST, Sun RA, Sun Dec, Moon RA, Moon Dec, Moon SD, Moon HP), degrees."""
        if seconds not in self.cache:
            ut = ephem.Date(self.ut0 + seconds / 86400.0)
            ut_e, _tt = ephem_ut_for_same_tt(ut)
            sun, moon = ephem.Sun(), ephem.Moon()
            sun.compute(ut_e, epoch=ut_e)
            moon.compute(ut_e, epoch=ut_e)
            km = moon.earth_distance * AU_KM
            self.cache[seconds] = (gast_degrees(ut), math.degrees(sun.g_ra), math.degrees(sun.g_dec),
                                   math.degrees(moon.g_ra), math.degrees(moon.g_dec),
                                   math.degrees(moon.radius),
                                   math.degrees(math.asin(EARTH_RADIUS_KM / km)), sun, moon)
        return self.cache[seconds]


def altitude(lat, lha, dec):
    p, d, h = math.radians(lat), math.radians(dec), math.radians(lha)
    return math.degrees(math.asin(math.sin(p) * math.sin(d) + math.cos(p) * math.cos(d) * math.cos(h)))


def first_crossing(f, rising):
    """(time or None, always above, always below) of f through zero in the day."""
    times = [DAY_START + k * STEP for k in range(int((DAY_END - DAY_START) / STEP))] + [DAY_END]
    values = [f(t) for t in times]
    above, below = all(v > 0 for v in values), all(v <= 0 for v in values)
    for (t0, f0), (t1, f1) in zip(zip(times, values), zip(times[1:], values[1:])):
        if (f0 <= 0 < f1) if rising else (f0 > 0 >= f1):
            lo, hi = t0, t1
            while hi - lo > 0.1:
                mid = (lo + hi) / 2
                if (f(mid) > 0) == rising:
                    hi = mid
                else:
                    lo = mid
            return (lo + hi) / 2, above, below
    return None, above, below


def hhmm(seconds):
    minute = min(max(int(math.floor(seconds / 60.0 + 0.5)), 0), 1439)
    return f"{minute // 60:02d}:{minute % 60:02d}"


def word(found, above_word, below_word):
    t, above, below = found
    if t is not None:
        return hhmm(t)
    return above_word if above else below_word if below else "none"


def transit(day, lon, ra_index):
    def lha(t):
        p = day.places(t)
        return (p[0] + lon - p[ra_index]) % 360.0
    # Near LHA 0, sin(LHA) goes up through zero; away from it the function stays below.
    return first_crossing(lambda t: math.sin(math.radians(lha(t))) if math.cos(math.radians(lha(t))) > 0 else -1.0,
                          True)


def events(date, lat, lon):
    day = Day(date)

    def sun_alt(t):
        p = day.places(t)
        return altitude(lat, p[0] + lon - p[1], p[2])

    def moon_up(t):
        p = day.places(t)
        return altitude(lat, p[0] + lon - p[3], p[4]) - (-34.0 / 60.0 - p[5] + p[6])

    out = []
    for depression in (-12.0, -6.0):
        out.append(word(first_crossing(lambda t: sun_alt(t) - depression, True), "all night", "none"))
    out.append(word(first_crossing(lambda t: sun_alt(t) + 50.0 / 60.0, True), "always up", "never up"))
    noon = transit(day, lon, 1)
    out.append(word(noon, "none", "none"))
    out.append("none" if noon[0] is None else f"{sun_alt(noon[0]):.4f}")
    out.append(word(first_crossing(lambda t: sun_alt(t) + 50.0 / 60.0, False), "always up", "never up"))
    for depression in (-6.0, -12.0):
        out.append(word(first_crossing(lambda t: sun_alt(t) - depression, False), "all night", "none"))
    out.append(word(first_crossing(moon_up, True), "always up", "never up"))
    out.append(word(transit(day, lon, 3), "none", "none"))
    out.append(word(first_crossing(moon_up, False), "always up", "never up"))
    sun, moon = day.places(43200.0)[7:9]
    out.append(f"{moon.moon_phase:.4f}")
    return out


def moon_days(lat, lon, month):
    """The first date of the month with no moonrise, and the first with no moonset."""
    found = {}
    for d in range(1, 29):
        date = f"{month}-{d:02d}"
        e = events(date, lat, lon)
        for index, name in ((8, "rise"), (10, "set")):
            if e[index] == "none" and name not in found:
                found[name] = (date, e)
        if len(found) == 2:
            break
    return [found[k] for k in sorted(found)]


def main():
    print("# Events of the day; see tools/almanac_events.py for how they are made, from")
    print(f"# PyEphem {ephem.__version__} (python3-ephem). Times HH:MM UT or a word; the Sun's altitude at")
    print("# its meridian passage in degrees (geocentric, of the centre); the Moon's illuminated")
    print("# fraction at 12:00 UT.")
    print("# date\tlat\tlon\tnautical begins\tcivil begins\tsunrise\tsun passage\tsun altitude\tsunset"
          "\tcivil ends\tnautical ends\tmoonrise\tmoon passage\tmoonset\tilluminated")
    cases = [(date, lat, lon) for date in SEASONS for lat, lon in PLACES] + OTHER_CASES
    rows = [(date, lat, lon, events(date, lat, lon)) for date, lat, lon in cases]
    for lat, lon, month in ((50.0, 0.0, "2027-03"), (-35.0, 150.0, "2027-09")):
        rows += [(date, lat, lon, e) for date, e in moon_days(lat, lon, month)]
    for date, lat, lon, e in rows:
        print("\t".join([date, f"{lat:.4f}", f"{lon:.4f}"] + e))


if __name__ == "__main__":
    main()
