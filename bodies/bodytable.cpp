// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodies/bodytable.h"

namespace bodies {

namespace {

constexpr BodyRow solar(BodyKind kind, std::string_view name, Theory theory, double radiusKm, bool hp,
                        MagnitudeSource magnitude, BodySymbol symbol)
{
    return BodyRow{kind, name, {}, theory, radiusKm, hp, magnitude, symbol, BoxListing::Listed};
}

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

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::span<const BodyRow> bodyTable() { return rows; }

const BodyRow* findBodyRow(std::string_view name)
{
    const std::string_view wanted = trimmed(name);
    if (wanted.empty())
        return nullptr;
    for (const BodyRow& r : rows) {
        if (sameIgnoringCase(wanted, r.boxName))
            return &r;
        for (std::string_view other : r.alsoAccepted) {
            if (!other.empty() && sameIgnoringCase(wanted, other))
                return &r;
        }
    }
    return nullptr;
}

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
    if (kind == BodyKind::Star)
        return nullptr;
    for (const BodyRow& r : rows) {
        if (r.kind == kind)
            return &r;
    }
    return nullptr;
}

} // namespace bodies
