#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes tests/almanac/reference.tsv, the almanac figures of an independent computation:
PyEphem (Debian's python3-ephem, its libastro: VSOP87 planets, ELP2000 Moon, its own
precession, nutation, aberration and sidereal time). Run with the system Python:
    /usr/bin/python3 tools/almanac_reference.py > tests/almanac/reference.tsv

Same TT, same Earth rotation. The almanac places the bodies at TT = UT + dT with dT from
the Espenak-Meeus polynomials (almanac/deltat.h; written out again below from their
published form). PyEphem has its own dT, so each body is computed at the UT that PyEphem
turns into that same TT (UT_e = TT - dT_ephem(UT_e), solved by iteration). The Earth's
rotation is taken at the given UT itself: GHA = GAST(UT) - RA(TT), with GAST from
PyEphem's apparent sidereal time at longitude 0.

Bodies are computed geocentrically (compute(date), no Observer: with an Observer
PyEphem's distances are topocentric). SD of the Sun and Moon is PyEphem's own apparent
radius; HP is asin(6378.14 km / PyEphem's geocentric distance). Mag is PyEphem's visual
magnitude of the planets (its own magnitude model) and of the stars (its catalogue).

The Moon moves fastest: besides the instants of every body, MOON_INSTANTS add one Moon
row every 4 years and 37 days or so, at changing hours, over 1900-2100.
"""
import math

import ephem

AU_KM = 149597870.7
EARTH_RADIUS_KM = 6378.14

INSTANTS = [
    ("1950-03-15", "06:00:00"), ("1958-07-04", "18:30:00"), ("1966-11-23", "03:15:00"),
    ("1975-02-10", "21:45:00"), ("1983-06-30", "09:00:00"), ("1991-10-05", "14:20:00"),
    ("2000-01-01", "12:00:00"), ("2008-04-17", "00:40:00"), ("2016-08-29", "16:10:00"),
    ("2026-12-20", "12:00:00"), ("2034-05-12", "07:25:00"), ("2042-09-03", "22:50:00"),
    ("2050-12-01", "05:05:00"),
]
MOON_INSTANTS = [(f"{1900 + 4 * k:04d}-{1 + (k * 5) % 12:02d}-{1 + (k * 11) % 28:02d}",
                  f"{(k * 7) % 24:02d}:{(k * 13) % 60:02d}:00") for k in range(51)]
PLANETS = [("Sun", ephem.Sun), ("Moon", ephem.Moon), ("Venus", ephem.Venus),
           ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter), ("Saturn", ephem.Saturn)]
# The almanac's star name, and PyEphem's name for the same star.
STARS = [("Sirius", "Sirius"), ("Canopus", "Canopus"), ("Arcturus", "Arcturus"),
         ("Vega", "Vega"), ("Rigel Kent", "Rigil Kentaurus"), ("Achernar", "Achernar"),
         ("Kochab", "Kochab"), ("Acrux", "Acrux"), ("Dubhe", "Dubhe"), ("Fomalhaut", "Fomalhaut"),
         ("Polaris", "Polaris")]
SEMI_DIAMETER = {"Sun", "Moon"}
HORIZONTAL_PARALLAX = {"Moon", "Venus", "Mars"}
NO_MAGNITUDE = {"Sun", "Moon", "Aries"}


def delta_t_espenak_meeus(y):
    """dT in seconds at decimal year y, 1900-2150 (Espenak and Meeus, NASA/TP-2006-214141)."""
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    if y < 2005:
        t = y - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3
                + 0.000651814 * t**4 + 0.00002373599 * t**5)
    if y < 2050:
        t = y - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t**2
    u = (y - 1820) / 100
    return -20 + 32 * u**2 - 0.5628 * (2150 - y)


def julian_date(d):
    return float(d) + 2415020.0  # ephem's dates count days from 1899-12-31 12:00


def ephem_ut_for_same_tt(ut):
    jd = julian_date(ut)
    tt = float(ut) + delta_t_espenak_meeus(2000 + (jd - 2451544.5) / 365.2425) / 86400
    guess = tt
    for _ in range(5):
        guess = tt - ephem.delta_t(ephem.Date(guess)) / 86400
    return ephem.Date(guess), tt


def gast_degrees(ut):
    observer = ephem.Observer()
    observer.lon, observer.lat, observer.elevation = "0", "0", 0
    observer.date = ut
    return math.degrees(observer.sidereal_time())


def row(date, time, name, gha, dec, sha, gha_aries, sd, hp, source, mag=None):
    def f(x, digits):
        return "" if x is None else f"{x:.{digits}f}"
    return "\t".join([date, time, name, f(gha, 5), f(dec, 5), f(sha, 5), f(gha_aries, 5),
                      f(sd, 3), f(hp, 3), source, f(mag, 2)])


def body_row(date, time, name, body, source):
    ut = ephem.Date(date.replace("-", "/") + " " + time)
    ut_e, _tt = ephem_ut_for_same_tt(ut)
    gast = gast_degrees(ut)
    body.compute(ut_e, epoch=ut_e)
    ra = math.degrees(body.g_ra)
    gha = (gast - ra) % 360
    sha = None if name in dict(PLANETS) else (360 - ra) % 360
    sd = math.degrees(body.radius) * 60 if name in SEMI_DIAMETER else None
    hp = None
    if name in HORIZONTAL_PARALLAX:
        hp = math.degrees(math.asin(EARTH_RADIUS_KM / (body.earth_distance * AU_KM))) * 60
    mag = None if name in NO_MAGNITUDE else body.mag
    return row(date, time, name, gha, math.degrees(body.g_dec), sha, gast, sd, hp, source, mag)


def main():
    print("# Almanac reference figures; see tools/almanac_reference.py for how they are made.")
    print("# Angles in degrees (GHA, SHA in [0, 360), Dec north positive), SD and HP in arc-minutes;")
    print("# an empty field is a figure the almanac does not give for that body.")
    print("# date\tUT\tbody\tGHA\tDec\tSHA\tGHA Aries\tSD\tHP\tsource\tMag")
    # The sight workbench's worked example, to a tenth of a minute.
    print(row("2026-12-20", "12:00:00", "Sirius", 167 + 29.9 / 60, -(16 + 45.2 / 60),
              258 + 24.5 / 60, 269 + 5.4 / 60, None, None, "the workbench's worked example"))
    print(row("2026-12-20", "12:00:00", "Sun", 36.4 / 60, -(23 + 25.8 / 60), None,
              269 + 5.4 / 60, 16.3, None, "the workbench's worked example"))
    source = f"PyEphem {ephem.__version__} (python3-ephem), same TT"
    for date, time in INSTANTS:
        ut = ephem.Date(date.replace("-", "/") + " " + time)
        gast = gast_degrees(ut)
        print(row(date, time, "Aries", gast, 0.0, None, gast, None, None, source))
        bodies = [(name, cls()) for name, cls in PLANETS]
        bodies += [(ours, ephem.star(theirs)) for ours, theirs in STARS]
        for name, body in bodies:
            print(body_row(date, time, name, body, source))
    for date, time in MOON_INSTANTS:
        print(body_row(date, time, "Moon", ephem.Moon(), source))


if __name__ == "__main__":
    main()
