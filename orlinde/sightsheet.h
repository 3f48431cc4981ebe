// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a worked sight, as the Sight window shows them and its printed form
// writes them: each figure in the almanac's printed form (almanac/almanactext.h), and
// the texts "Show on Diagram" writes into the diagram window's boxes.

#include <optional>
#include <vector>
#include <QString>
#include "almanac/sight.h"

namespace orlinde {

struct SheetRow {
    QString label;
    QString value;
};

// The almanac's figures of the body: GHA, Dec, SHA (stars), GHA Aries, SD (Sun, Moon),
// HP (Moon, Venus, Mars).
std::vector<SheetRow> almanacRows(const almanac::SightWork& work);
// Hs → Ho one step a row: Hs, IC, Dip, Ha, Refraction, SD (Sun, Moon), Parallax; empty
// without an Hs.
std::vector<SheetRow> correctionRows(const almanac::SightRequest& request, const almanac::SightWork& work);
// LHA, Hc, Zn, and with an Hs Ho and the intercept.
std::vector<SheetRow> reductionRows(const almanac::SightWork& work);

// The student's check: the diagram window's Zn box less the computed Zn, degrees in
// (−180, 180], and its Ho box less the computed Hc, minutes; signed with one decimal.
QString znDifference(double boxZn, double znDegrees);
QString hoDifference(double boxHo, double hcDegrees);

// What the diagram window's boxes take to draw the computed triangle: decimal degrees
// with two decimals and their letters, as the boxes read them ("16.75S", "25.00W"), from
// a sight worked with the almanac.
struct DiagramTexts {
    QString dec;
    QString t;     // the meridian angle, or the LHA without a letter in LHA mode
    std::optional<QString> sha;  // stars
    QString zn;
    QString ho;    // the computed Hc
};
DiagramTexts diagramTexts(const almanac::SightWork& work, bool lhaMode);

} // namespace orlinde
