// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/bodynames.h"

namespace sphere {

namespace {

// isStar searches this same table, so a name added here also stops counting as a star.
const char* const solarSystem[] = {"Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn"};

// Kept in alphabetical order by hand, spaces ignored ("Al Na'ir" before "Alnilam"); nothing sorts
// the list later.
const char* const stars[] = {
    "Acamar", "Achernar", "Acrux", "Adhara", "Aldebaran", "Alioth", "Alkaid", "Al Na'ir",
    "Alnilam", "Alphard", "Alphecca", "Alpheratz", "Altair", "Ankoa", "Antares", "Arcturus",
    "Atria", "Avior", "Bellatrix", "Betelgeuse", "Canopus", "Capella", "Deneb", "Denebola",
    "Diphda", "Dubhe", "Elnath", "Eltanin", "Enif", "Fomalhaut", "Gacrux", "Gienah",
    "Hadar", "Hamal", "Kaus Aust.", "Kochab", "Markab", "Menkar", "Menkent", "Miaplacidus",
    "Mifak", "Nunki", "Peacock", "Pollux", "Procyon", "Rasalhague", "Regulus", "Rigel",
    "Rigel Kent", "Sabik", "Schedar", "Shaula", "Sirius", "Spica", "Suhail", "Vega",
    "Zuben'ubi",
};

// The solar system names come first, so they hold indexes 0 to 5 and the stars follow from 6.
QStringList buildNames()
{
    QStringList names;
    for (const char* n : solarSystem)
        names << QString::fromLatin1(n);
    for (const char* n : stars)
        names << QString::fromLatin1(n);
    return names;
}

} // namespace

const QStringList& bodyNames()
{
    // Built on the first call and then shared by every caller; the returned reference stays valid
    // until static objects are destroyed at exit.
    static const QStringList names = buildNames();
    return names;
}

bool isStar(const QString& name)
{
    for (const char* n : solarSystem) {
        if (name == QLatin1String(n))
            return false;
    }
    return true;
}

} // namespace sphere
