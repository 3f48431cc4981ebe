#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes tests/almanac/latitudes.tsv, sextant altitudes of an independent computation for
the latitude by the Sun's meridian altitude and by Polaris: PyEphem (Debian's
python3-ephem, its libastro: VSOP87 Sun, its own star places, precession, nutation,
aberration, parallax and refraction). Run with the system Python:
    /usr/bin/python3 tools/almanac_latitudes.py > tests/almanac/latitudes.tsv

An observer stands at sea level at a known latitude (PyEphem's Observer, elevation 0,
1010 hPa, 10 C, so that its refraction is of the program's default air). The Sun's
meridian passage at the observer's longitude is found as tools/almanac_events.py finds
it (LHA sampled and halved, never PyEphem's transit functions); the Sun's lower limb
is PyEphem's topocentric apparent altitude of the centre less its apparent radius.
Polaris's altitude is PyEphem's topocentric apparent altitude at the instant. The
Observer is set to the UT that PyEphem turns into the program's TT, as the other tables
do; the Earth's rotation then differs by PyEphem's dT from the program's, a second or
so, which moves a meridian altitude or Polaris's by less than 0.01'. Each row is the
altitude an ideal sextant reads, with no index error and the eye at sea level.
"""
import math
import os
import sys

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from almanac_events import Day, transit  # noqa: E402
from almanac_reference import ephem_ut_for_same_tt  # noqa: E402

# (date, latitude, longitude east, the Sun's bearing at noon) for the noon sight: the
# seasons, both hemispheres, the Sun north and south of the observer.
NOON = [("2026-12-20", 38.0, 24.3926, "S"), ("2027-03-20", 50.0, 0.0, "S"), ("2027-06-21", 10.0, -150.0, "N"),
        ("2027-06-21", 60.0, 20.0, "S"), ("2027-09-23", -35.0, 150.0, "N"), ("2027-12-21", -10.0, -70.0, "S"),
        ("2027-12-21", -60.0, -60.0, "N"), ("1955-01-10", 40.0, -74.0, "S"), ("2090-07-04", -33.9, 18.4, "N"),
        ("2031-05-15", 12.5, 179.5, "N")]
# (date, UT, latitude, longitude east) for Polaris, round its circle of hours.
POLARIS = [("2026-12-20", "18:00:00", 41.2, -10.0), ("2027-03-20", "19:30:00", 50.0, 0.0),
           ("2027-06-21", "02:00:00", 5.0, -150.0), ("2027-09-23", "23:15:00", 20.0, 60.0),
           ("2027-12-21", "06:40:00", 60.0, 120.0), ("2031-05-15", "12:00:00", 75.0, -179.5),
           ("1955-01-10", "01:00:00", 33.3, -74.0), ("2090-07-04", "21:20:00", 45.0, 18.4)]


def observer(lat, lon, ut):
    ut_e, _tt = ephem_ut_for_same_tt(ut)
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.elevation, o.pressure, o.temp = 0.0, 1010.0, 10.0
    o.date = ut_e
    return o


def noon_row(date, lat, lon, bearing):
    day = Day(date)
    seconds, _above, _below = transit(day, lon, 1)
    ut = ephem.Date(day.ut0 + seconds / 86400.0)
    sun = ephem.Sun()
    sun.compute(observer(lat, lon, ut))
    hs = math.degrees(sun.alt) - math.degrees(sun.radius)
    return ["noon", date, "", f"{lat:.4f}", f"{lon:.4f}", bearing, "lower", f"{hs:.5f}"]


def polaris_row(date, time, lat, lon):
    ut = ephem.Date(date.replace("-", "/") + " " + time)
    star = ephem.star("Polaris")
    star.compute(observer(lat, lon, ut))
    return ["polaris", date, time, f"{lat:.4f}", f"{lon:.4f}", "", "", f"{math.degrees(star.alt):.5f}"]


def main():
    print("# Sextant altitudes at known latitudes; see tools/almanac_latitudes.py for how they are made,")
    print(f"# from PyEphem {ephem.__version__} (python3-ephem). Degrees; north and east positive; no index")
    print("# error, the eye at sea level, 1010 hPa and 10 C.")
    print("# sight\tdate\tUT\tlat\tlon\tbearing\tlimb\tHs")
    for row in NOON:
        print("\t".join(noon_row(*row)))
    for row in POLARIS:
        print("\t".join(polaris_row(*row)))


if __name__ == "__main__":
    main()
