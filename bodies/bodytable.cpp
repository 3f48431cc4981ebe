// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodies/bodytable.h"

#include "bodies/textcase.h"

namespace bodies {

namespace {

// Keeps the bodies in one constant array and answers lookups by scanning it from the top, so the
// first matching row wins. Two constexpr helpers fill in the columns shared by the Sun, Moon and
// planets, or by the stars, and leave each row to state what differs. The lookups return pointers
// into the static array, which the caller must not free and which hold for the whole run. Typed
// text belongs with findBodyRow; bodyRowNamed suits names already in the table's spelling.
constexpr BodyRow solar(BodyKind kind, std::string_view name, Theory theory, double radiusKm, bool hp,
                        MagnitudeSource magnitude, BodySymbol symbol)
{
    return BodyRow{kind, name, {}, theory, radiusKm, hp, magnitude, symbol, BoxListing::Listed};
}

// A star without other spellings leaves both entries of `also` empty, and one spelling such as
// {"Ankaa"} leaves the second empty; findBodyRow passes over the empty ones.
constexpr BodyRow star(std::string_view name, std::array<std::string_view, 2> also = {},
                       BoxListing box = BoxListing::Listed)
{
    return BodyRow{BodyKind::Star, name, also, Theory::StarCatalogue, 0.0, false,
                   MagnitudeSource::StarCatalogue, BodySymbol::Star, box};
}

constexpr BodyRow rows[] = {
    solar(BodyKind::Sun, "Sun", Theory::EarthOrbit, sunRadiusKm, false, MagnitudeSource::None, BodySymbol::Sun),
    solar(BodyKind::Moon, "Moon", Theory::LunarTheory, moonRadiusKm, true, MagnitudeSource::None, BodySymbol::Moon),
    solar(BodyKind::Venus, "Venus", Theory::PlanetTheory, 0.0, true, MagnitudeSource::PlanetModel, BodySymbol::Venus),
    solar(BodyKind::Mars, "Mars", Theory::PlanetTheory, 0.0, true, MagnitudeSource::PlanetModel, BodySymbol::Mars),
    solar(BodyKind::Jupiter, "Jupiter", Theory::PlanetTheory, 0.0, false, MagnitudeSource::PlanetModel,
          BodySymbol::Jupiter),
    solar(BodyKind::Saturn, "Saturn", Theory::PlanetTheory, 0.0, false, MagnitudeSource::PlanetModel,
          BodySymbol::Saturn),
    star("Acamar"), star("Achernar"), star("Acrux"), star("Adhara"), star("Aldebaran"), star("Alioth"),
    star("Alkaid"), star("Al Na'ir"), star("Alnilam"), star("Alphard"), star("Alphecca"), star("Alpheratz"),
    star("Altair"), star("Ankoa", {"Ankaa"}), star("Antares"), star("Arcturus"), star("Atria"), star("Avior"),
    star("Bellatrix"), star("Betelgeuse"), star("Canopus"), star("Capella"), star("Deneb"), star("Denebola"),
    star("Diphda"), star("Dubhe"), star("Elnath"), star("Eltanin"), star("Enif"), star("Fomalhaut"),
    star("Gacrux"), star("Gienah"), star("Hadar"), star("Hamal"), star("Kaus Aust.", {"Kaus Australis", "Kaus Aust"}),
    star("Kochab"), star("Markab"), star("Menkar"), star("Menkent"), star("Miaplacidus"), star("Mifak", {"Mirfak"}),
    star("Nunki"), star("Peacock"), star("Pollux"), star("Procyon"), star("Rasalhague"), star("Regulus"),
    star("Rigel"), star("Rigel Kent", {"Rigil Kentaurus", "Rigil Kent."}), star("Sabik"), star("Schedar"),
    star("Shaula"), star("Sirius"), star("Spica"), star("Suhail"), star("Vega"), star("Zuben'ubi"),
    star("Polaris", {}, BoxListing::NotListed),
    BodyRow{BodyKind::Aries, "Aries", {}, Theory::SiderealTime, 0.0, false, MagnitudeSource::None,
            BodySymbol::Aries, BoxListing::NotListed},
};

} // namespace

std::span<const BodyRow> bodyTable() { return rows; }

const BodyRow* findBodyRow(std::string_view name)
{
    const std::string wanted = trimmed(name);
    // Text that is empty or all blanks names no body.
    if (wanted.empty())
        return nullptr;
    for (const BodyRow& r : rows) {
        // The box name is tried before the row's other spellings, so "ankaa" fails against "Ankoa"
        // and then matches in the inner loop.
        if (equalIgnoringCase(wanted, r.boxName))
            return &r;
        for (std::string_view other : r.alsoAccepted) {
            if (!other.empty() && equalIgnoringCase(wanted, other))
                return &r;
        }
    }
    return nullptr;
}

// Neither trims nor folds case: "sirius" and "Ankaa" give null here, though findBodyRow accepts
// both.
const BodyRow* bodyRowNamed(std::string_view name)
{
    for (const BodyRow& r : rows) {
        if (r.boxName == name)
            return &r;
    }
    return nullptr;
}

const BodyRow* bodyRowOfKind(BodyKind kind)
{
    // Many rows share this kind; without the test the scan would return Acamar, the first star
    // row.
    if (kind == BodyKind::Star)
        return nullptr;
    for (const BodyRow& r : rows) {
        if (r.kind == kind)
            return &r;
    }
    return nullptr;
}

} // namespace bodies
