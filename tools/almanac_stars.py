#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes almanac/stars.txt, the 57 navigational stars of the almanac and Polaris, from the star
catalogue that Debian's python3-ephem ships (ephem/stars.py: Hipparcos, ESA 1997, I/239,
carried to epoch and equinox J2000.0 by its authors; LGPL-3). Run with the system Python:
    /usr/bin/python3 tools/almanac_stars.py > almanac/stars.txt
"""
import ephem.stars

# The almanac's names as the Body box lists them, and the catalogue's name for the same star.
NAMES = [
    ("Acamar", "Acamar"), ("Achernar", "Achernar"), ("Acrux", "Acrux"), ("Adhara", "Adhara"),
    ("Aldebaran", "Aldebaran"), ("Alioth", "Alioth"), ("Alkaid", "Alkaid"), ("Al Na'ir", "Alnair"),
    ("Alnilam", "Alnilam"), ("Alphard", "Alphard"), ("Alphecca", "Alphecca"),
    ("Alpheratz", "Alpheratz"), ("Altair", "Altair"), ("Ankoa", "Ankaa"), ("Antares", "Antares"),
    ("Arcturus", "Arcturus"), ("Atria", "Atria"), ("Avior", "Avior"), ("Bellatrix", "Bellatrix"),
    ("Betelgeuse", "Betelgeuse"), ("Canopus", "Canopus"), ("Capella", "Capella"),
    ("Deneb", "Deneb"), ("Denebola", "Denebola"), ("Diphda", "Diphda"), ("Dubhe", "Dubhe"),
    ("Elnath", "Elnath"), ("Eltanin", "Eltanin"), ("Enif", "Enif"), ("Fomalhaut", "Fomalhaut"),
    ("Gacrux", "Gacrux"), ("Gienah", "Gienah Corvi"), ("Hadar", "Hadar"), ("Hamal", "Hamal"),
    ("Kaus Aust.", "Kaus Australis"), ("Kochab", "Kochab"), ("Markab", "Markab"),
    ("Menkar", "Menkar"), ("Menkent", "Menkent"), ("Miaplacidus", "Miaplacidus"),
    ("Mifak", "Mirfak"), ("Nunki", "Nunki"), ("Peacock", "Peacock"), ("Pollux", "Pollux"),
    ("Procyon", "Procyon"), ("Rasalhague", "Rasalhague"), ("Regulus", "Regulus"),
    ("Rigel", "Rigel"), ("Rigel Kent", "Rigil Kentaurus"), ("Sabik", "Sabik"),
    ("Schedar", "Schedar"), ("Shaula", "Shaula"), ("Sirius", "Sirius"), ("Spica", "Spica"),
    ("Suhail", "Suhail"), ("Vega", "Vega"), ("Zuben'ubi", "Zubenelgenubi"),
    # Not in the Body box: the pole star of the latitude sight.
    ("Polaris", "Polaris"),
]


def catalogue():
    rows = {}
    for line in ephem.stars.db.strip().splitlines():
        name, _kind, ra, dec, mag = line.split(",")[:5]
        ra_h, pm_ra = ra.split("|")
        dec_d, pm_dec = dec.split("|")
        rows[name] = (ra_h, dec_d, pm_ra, pm_dec, mag)
    return rows


def main():
    rows = catalogue()
    print("# The 57 navigational stars and Polaris: J2000.0 (ICRS) positions, proper motions and")
    print("# visual magnitudes.")
    print("# Source: Hipparcos Catalogue (ESA 1997, CDS I/239), as carried to epoch J2000.0 in the")
    print("# star catalogue of PyEphem, Debian package python3-ephem 4.1.4,")
    print("# /usr/lib/python3/dist-packages/ephem/stars.py (LGPL-3); written by tools/almanac_stars.py.")
    print("# That catalogue gives no parallax or radial velocity: both are 0 here (at most 0.75\"")
    print("# of annual parallax, for Rigel Kent).")
    print("# Columns, tab-separated: name, RA (hours), Dec (degrees), proper motion in RA times")
    print("# cos Dec (mas/yr), proper motion in Dec (mas/yr), parallax (mas), radial velocity (km/s),")
    print("# visual magnitude (V, as that catalogue gives it from the Hipparcos Catalogue).")
    for ours, theirs in NAMES:
        ra_h, dec_d, pm_ra, pm_dec, mag = rows[theirs]
        print("\t".join([ours, ra_h, dec_d, pm_ra, pm_dec, "0", "0", mag]))


if __name__ == "__main__":
    main()
