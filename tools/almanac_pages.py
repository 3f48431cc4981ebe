#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The nautical almanac's daily pages from an independent computation: PyEphem (Debian's
python3-ephem, its libastro: VSOP87 planets, ELP2000 Moon, its own precession, nutation,
aberration and sidereal time). Run with the system Python:
    /usr/bin/python3 tools/almanac_pages.py reference > tests/almanac/dailypages.tsv
    /usr/bin/python3 tools/almanac_pages.py timing [--from 2027-01-01 --days 366] > /dev/null

The lines are orlinde --pages's text form (almanac/dailypagelines.h): DATE, HOUR, WHAT,
QUANTITY, VALUE, tab-separated, in the same order and the same printed forms.

The bodies are placed as tools/almanac_reference.py places them: the same TT (each body
computed at the UT that PyEphem turns into the almanac's TT), the Earth's rotation at the
UT itself, geocentric apparent places of date; HP asin(6378.14 km / distance), SD
PyEphem's apparent radius; magnitudes PyEphem's; the Moon's age from PyEphem's
previous_new_moon, its illuminated fraction PyEphem's moon_phase, both at 12 h.
The events are the nautical almanac's, as tools/almanac_events.py defines them, at the
Greenwich meridian. PyEphem's next_rising and next_setting are never used.

  reference  three openings in three different years, the events found by sampling the
             altitude every five minutes and halving each crossing down to a second with
             PyEphem's places (the thorough way), for the tests.
  timing     a year of openings (122) worked the efficient way: the seven bodies once an
             hour; each event bracketed by those hourly places, placed by a chord and
             refined by two further PyEphem places (false position, then a secant). The
             time this takes is what orlinde's pages are measured against.
"""
import argparse
import datetime
import math
import os
import sys

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from almanac_reference import AU_KM, EARTH_RADIUS_KM, ephem_ut_for_same_tt  # noqa: E402
from almanac_stars import NAMES as STAR_NAMES  # noqa: E402

MOON_RADIUS_KM = 1737.4
SUN_RADIUS_KM = 696000.0
LATITUDES = [72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 45, 40, 35, 30, 20, 10, 0,
             -10, -20, -30, -35, -40, -45, -50, -52, -54, -56, -58, -60]
PLANETS = [("Venus", ephem.Venus), ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter),
           ("Saturn", ephem.Saturn)]
REFERENCE_OPENINGS = ["1987-06-17", "2025-12-26", "2069-03-14"]
HALF_MINUTE = 30.0 / 3600.0


# ---- printed forms, as orlinde prints them -------------------------------------------

def round_tenths(x):
    """Halves away from zero, as the almanac's text rounds."""
    s = x * 10.0
    s += math.copysign(1e-6, s)
    r = math.floor(abs(s) + 0.5)
    return int(-r if s < 0 else r)


def dm(t):
    return f"{t // 600} {t % 600 // 10:02d}.{t % 10}"


def angle360(deg):
    t = round_tenths(deg * 60.0) % (360 * 600)
    return dm(t)


def declination(deg):
    t = round_tenths(deg * 60.0)
    return ("S " if t < 0 else "N ") + dm(abs(t))


def minutes(m):
    t = round_tenths(m)
    return ("-" if t < 0 else "") + f"{abs(t) // 10}.{abs(t) % 10}"


def hhmm(hours):
    """An event's minute of its day, or None."""
    m = int(math.floor(hours * 60.0 + 0.5))
    m = min(max(m, 0), 1439)
    return f"{m // 60:02d}:{m % 60:02d}"


def lat_letter(lat):
    return f"{abs(lat)}{'S' if lat < 0 else 'N'}"


def eqn_time(seconds):
    w = int(math.floor(abs(seconds) + 0.5)) * (1 if seconds >= 0 else -1)
    return f"{'-' if w < 0 else '+'}{abs(w) // 60:02d}:{abs(w) % 60:02d}"


# ---- places ---------------------------------------------------------------------------

class Sky:
    """PyEphem's places at hours after 0 h UT of a first day, with one observer for the
    sidereal time."""

    def __init__(self, first):
        self.ut0 = ephem.Date(first.replace("-", "/") + " 00:00:00")
        self.observer = ephem.Observer()
        self.observer.lon, self.observer.lat, self.observer.elevation = "0", "0", 0
        self.bodies = {"Sun": ephem.Sun(), "Moon": ephem.Moon()}
        for name, cls in PLANETS:
            self.bodies[name] = cls()

    def instant(self, hours):
        ut = ephem.Date(self.ut0 + hours / 24.0)
        ut_e, _tt = ephem_ut_for_same_tt(ut)
        self.observer.date = ut
        return ut, ut_e, math.degrees(self.observer.sidereal_time())

    def place(self, body, ut_e, gast):
        """(GHA, Dec, distance km, RA) degrees."""
        body.compute(ut_e, epoch=ut_e)
        ra = math.degrees(body.g_ra)
        return (gast - ra) % 360.0, math.degrees(body.g_dec), body.earth_distance * AU_KM, ra

    def at(self, hours, names):
        _ut, ut_e, gast = self.instant(hours)
        out = {"Aries": (gast % 360.0, 0.0, 0.0, 0.0)}
        for n in names:
            if n != "Aries":
                out[n] = self.place(self.bodies[n], ut_e, gast)
        return out


def altitude(lat, gha, dec):
    p, d, h = math.radians(lat), math.radians(dec), math.radians(gha)
    s = math.sin(p) * math.sin(d) + math.cos(p) * math.cos(d) * math.cos(h)
    return math.degrees(math.asin(max(-1.0, min(1.0, s))))


def moon_horizon(km):
    return -34.0 / 60.0 - math.degrees(math.asin(MOON_RADIUS_KM / km)) + math.degrees(math.asin(EARTH_RADIUS_KM / km))


# ---- events ---------------------------------------------------------------------------

class Events:
    """Event functions of a body at a latitude: f(hours) > 0 above the event's altitude."""

    def __init__(self, sky, hourly, exact):
        self.sky, self.hourly, self.exact = sky, hourly, exact

    def value(self, body, lat, depression, p):
        gha, dec, km, _ra = p
        h0 = moon_horizon(km) if depression is None else depression
        return altitude(lat, gha, dec) - h0

    def f(self, body, lat, depression, t):
        if float(t).is_integer() and int(t) in self.hourly:
            return self.value(body, lat, depression, self.hourly[int(t)][body])
        return self.value(body, lat, depression, self.sky.at(t, [body])[body])

    def crossing(self, body, lat, depression, day, rising):
        """(hours or None, always above, always below) in day `day`."""
        start, end = day * 24 - HALF_MINUTE, day * 24 + 24 - HALF_MINUTE
        step = 5.0 / 60.0 if self.exact else 1.0
        times = [start]
        t = math.floor(start / step) * step + step
        while t < end:
            times.append(t)
            t += step
        times.append(end)
        fn = lambda x: self.f(body, lat, depression, x)  # noqa: E731
        values = [self.sample(body, lat, depression, x) for x in times]
        above, below = all(v > 0 for v in values), all(v <= 0 for v in values)
        for (t0, f0), (t1, f1) in zip(zip(times, values), zip(times[1:], values[1:])):
            if (f0 <= 0 < f1) if rising else (f0 > 0 >= f1):
                return (self.halve(fn, t0, t1, rising) if self.exact else self.refine(fn, t0, f0, t1, f1)), above, below
        return None, above, below

    def sample(self, body, lat, depression, t):
        if self.exact:
            key = round(t * 3600.0)
            cache = self.hourly.setdefault(("fine", body), {})
            if key not in cache:
                cache[key] = self.sky.at(t, [body])[body]
            return self.value(body, lat, depression, cache[key])
        return self.f(body, lat, depression, t)

    @staticmethod
    def halve(fn, lo, hi, rising):
        while hi - lo > 1.0 / 3600.0:
            mid = (lo + hi) / 2
            if (fn(mid) > 0) == rising:
                hi = mid
            else:
                lo = mid
        return (lo + hi) / 2

    @staticmethod
    def refine(fn, a, fa, b, fb):
        def chord(x0, f0, x1, f1):
            return (x0 + x1) / 2 if f1 == f0 else x0 - f0 * (x1 - x0) / (f1 - f0)
        t1 = chord(a, fa, b, fb)
        f1 = fn(t1)
        c, fc = (a, fa) if (f1 > 0) == (fb > 0) else (b, fb)
        t2 = chord(c, fc, t1, f1)
        f2 = fn(t2)
        t3 = chord(t1, f1, t2, f2)
        return min(max(t3, min(c, t1)), max(c, t1))


def word(found, day, above_word, below_word):
    t, above, below = found
    if t is not None:
        return hhmm(t - day * 24)
    return above_word if above else below_word if below else "none"


def passage(hourly, sky, body, meridian, day, exact):
    """The first time in the day that the body's GHA passes `meridian`, or None."""
    start, end = day * 24 - HALF_MINUTE, day * 24 + 24 - HALF_MINUTE

    def gha(t):
        if float(t).is_integer() and int(t) in hourly:
            return hourly[int(t)][body][0]
        return sky.at(t, [body])[body][0]

    def f(t):
        return math.sin(math.radians(gha(t) - meridian)) if math.cos(math.radians(gha(t) - meridian)) > 0 else -1.0

    times = [start] + list(range(day * 24, day * 24 + 24)) + [end]
    times = sorted(set(times))
    values = [f(t) for t in times]
    for (t0, f0), (t1, f1) in zip(zip(times, values), zip(times[1:], values[1:])):
        if f0 <= 0 < f1:
            if exact:
                return Events.halve(f, t0, t1, True)
            return Events.refine(f, t0, f0, t1, f1)
    return None


# ---- an opening -----------------------------------------------------------------------

class NewMoons:
    """The new moons about an instant, found once a lunation and kept."""

    def __init__(self):
        self.span = None

    def before(self, date):
        if self.span is None or not self.span[0] <= float(date) < self.span[1]:
            self.span = (float(ephem.previous_new_moon(date)), float(ephem.next_new_moon(date)))
        return self.span[0]


def opening_lines(first, days, stars, exact, out, new_moons):
    sky = Sky(first)
    dates = [(datetime.date.fromisoformat(first) + datetime.timedelta(days=d)).isoformat() for d in range(days)]
    middle = days // 2
    names = ["Sun", "Moon"] + [n for n, _c in PLANETS]
    hourly = {}
    for h in range(-1, days * 24 + 26):
        if h < 0 or h > days * 24:
            wanted = ["Sun", "Moon"] if h <= days * 24 + 1 else ["Moon"]
        else:
            wanted = names
        hourly[h] = sky.at(float(h), wanted)

    def line(date, hour, what, quantity, value):
        out.append(f"{date}\t{'' if hour is None else f'{hour:02d}'}\t{what}\t{quantity}\t{value}")

    for d, date in enumerate(dates):
        for h in range(24):
            p, n = hourly[d * 24 + h], hourly[d * 24 + h + 1]
            line(date, h, "Aries", "GHA", angle360(p["Aries"][0]))
            for name, _c in PLANETS:
                line(date, h, name, "GHA", angle360(p[name][0]))
                line(date, h, name, "Dec", declination(p[name][1]))
            line(date, h, "Sun", "GHA", angle360(p["Sun"][0]))
            line(date, h, "Sun", "Dec", declination(p["Sun"][1]))
            moon, moon_next = p["Moon"], n["Moon"]
            line(date, h, "Moon", "GHA", angle360(moon[0]))
            v = ((moon_next[0] - moon[0]) % 360.0) * 60.0 - (14 * 60 + 19.0)
            line(date, h, "Moon", "v", minutes(v))
            line(date, h, "Moon", "Dec", declination(moon[1]))
            line(date, h, "Moon", "d", minutes(abs(moon_next[1] - moon[1]) * 60.0))
            line(date, h, "Moon", "HP", minutes(math.degrees(math.asin(EARTH_RADIUS_KM / moon[2])) * 60.0))

    mdate = dates[middle]
    m0, m1 = hourly[middle * 24], hourly[middle * 24 + 24]
    _ut, noon_e, _gast = sky.instant(middle * 24 + 12.0)
    for name, cls in PLANETS:
        # 24 h at 15° an hour are a whole turn: the excess is what the GHA gains on it.
        v = (((m1[name][0] - m0[name][0] + 180.0) % 360.0) - 180.0) * 60.0 / 24.0
        line(mdate, None, name, "v", minutes(v))
        line(mdate, None, name, "d", minutes(abs(m1[name][1] - m0[name][1]) * 60.0 / 24.0))
        body = cls()
        body.compute(noon_e, epoch=noon_e)
        line(mdate, None, name, "Mag", minutes(body.mag))
        line(mdate, None, name, "SHA", angle360(360.0 - math.degrees(body.g_ra)))
        t = passage(hourly, sky, name, 0.0, middle, exact)
        line(mdate, None, name, "Meridian passage", "none" if t is None else hhmm(t - middle * 24))
    t = passage(hourly, sky, "Aries", 0.0, middle, exact)
    line(mdate, None, "Aries", "Meridian passage", "none" if t is None else hhmm(t - middle * 24))
    for ours, theirs in stars:
        s = ephem.star(theirs)
        s.compute(noon_e, epoch=noon_e)
        line(mdate, None, ours, "SHA", angle360(360.0 - math.degrees(s.g_ra)))
        line(mdate, None, ours, "Dec", declination(math.degrees(s.g_dec)))

    for d, date in enumerate(dates):
        p0, p12, p24 = hourly[d * 24], hourly[d * 24 + 12], hourly[d * 24 + 24]
        line(date, None, "Sun", "SD", minutes(math.degrees(math.asin(SUN_RADIUS_KM / p12["Sun"][2])) * 60.0))
        line(date, None, "Sun", "d", minutes(abs(p24["Sun"][1] - p0["Sun"][1]) * 60.0 / 24.0))
        line(date, None, "Moon", "SD", minutes(math.degrees(math.asin(MOON_RADIUS_KM / p12["Moon"][2])) * 60.0))
        for hour, p in ((0, p0), (12, p12)):
            # The Sun's GHA less the mean Sun's, 180 degrees at 0 h and 15 degrees an hour.
            eot = math.remainder(p["Sun"][0] - 180.0 - 15.0 * hour, 360.0) * 240.0
            line(date, hour, "Sun", "Equation of time", eqn_time(eot))
        for body, meridian, label in (("Sun", 0.0, "Sun meridian passage"), ("Moon", 0.0, "Moon meridian passage"),
                                      ("Moon", 180.0, "Moon lower meridian passage")):
            t = passage(hourly, sky, body, meridian, d, exact)
            line(date, None, body, label, "none" if t is None else hhmm(t - d * 24))
        noon = ephem.Date(sky.ut0 + (d * 24 + 12) / 24.0)
        ut_e, _tt = ephem_ut_for_same_tt(noon)
        age = float(noon) - new_moons.before(ut_e)
        line(date, None, "Moon", "Moon age", str(int(math.floor(age))))
        moon = ephem.Moon()
        moon.compute(ut_e, epoch=ut_e)
        line(date, None, "Moon", "Moon illuminated", f"{int(math.floor(moon.moon_phase * 100.0 + 0.5))} %")

    events = Events(sky, hourly, exact)
    kinds = [(-12.0, "Nautical twilight begins", True, "all night", "none"),
             (-6.0, "Civil twilight begins", True, "all night", "none"),
             (-50.0 / 60.0, "Sunrise", True, "always up", "never up"),
             (-50.0 / 60.0, "Sunset", False, "always up", "never up"),
             (-6.0, "Civil twilight ends", False, "all night", "none"),
             (-12.0, "Nautical twilight ends", False, "all night", "none")]
    for lat in LATITUDES:
        for depression, label, rising, above, below in kinds:
            found = events.crossing("Sun", lat, depression, middle, rising)
            line(mdate, None, lat_letter(lat), label, word(found, middle, above, below))
    for d, date in enumerate(dates):
        for lat in LATITUDES:
            for label, rising in (("Moonrise", True), ("Moonset", False)):
                found = events.crossing("Moon", lat, None, d, rising)
                line(date, None, lat_letter(lat), label, word(found, d, "always up", "never up"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", choices=["reference", "timing"])
    parser.add_argument("--from", dest="first", default="2027-01-01")
    parser.add_argument("--days", type=int, default=366)
    args = parser.parse_args()
    # The navigational stars; the pole star is not on the daily pages.
    stars = [(ours, theirs) for ours, theirs in STAR_NAMES if ours != "Polaris"]
    out = []
    if args.mode == "reference":
        for first in REFERENCE_OPENINGS:
            opening_lines(first, 3, stars, True, out, NewMoons())
        header = ["# The daily pages of three openings; see tools/almanac_pages.py for how they are made,",
                  f"# from PyEphem {ephem.__version__} (python3-ephem). Fields: DATE, HOUR, WHAT, QUANTITY, VALUE."]
        out = header + out
    else:
        first = datetime.date.fromisoformat(args.first)
        new_moons = NewMoons()
        for d in range(0, args.days, 3):
            opening_lines((first + datetime.timedelta(days=d)).isoformat(), min(3, args.days - d), stars, False, out,
                          new_moons)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
