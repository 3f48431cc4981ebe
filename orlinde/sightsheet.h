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
std::vector<SheetRow> almanacRows(const almanac::AlmanacEntry& entry);
// Hs → Ho one step a row: Hs, IC, Dip, Ha, Refraction, SD (Sun, Moon), Parallax.
std::vector<SheetRow> correctionRows(const almanac::AltitudeCorrections& corrections, almanac::BodyKind kind);
// LHA, Hc, Zn, and with an Hs Ho and the intercept.
std::vector<SheetRow> reductionRows(const almanac::SightWork& work);
// The value of the row labelled `label`, empty when there is none.
QString rowValue(const std::vector<SheetRow>& rows, const QString& label);

// Each step is printed rounded to 0.1′ while Ho is worked from the unrounded steps, so
// Hs and the printed corrections (IC, Dip, Refraction, SD, Parallax) may add to 0.1′ or
// so more or less than the printed Ho: then the line that says so ("The printed steps
// add to 24 15.0: Ho is worked from the unrounded steps"), else empty.
QString stepsNote(const almanac::AltitudeCorrections& corrections, almanac::BodyKind kind);

// The student's check: the diagram window's Zn box less the computed Zn, degrees in
// (−180, 180], and its Ho box less the computed Hc, minutes; signed with one decimal.
QString znDifference(double boxZn, double znDegrees);
QString hoDifference(double boxHo, double hcDegrees);

// What the diagram window's boxes take to draw the computed triangle, as the boxes read
// them (their leading decimal number and letter): degrees with two decimals ("16.75S",
// "25.00W"), the Hc with three, so that the student's check of the Ho box reads 0.0′
// (two decimals of a degree are up to 0.3′ off), from the almanac's entry and its reduction.
struct DiagramTexts {
    QString dec;
    QString t;     // the meridian angle, or the LHA without a letter in LHA mode
    std::optional<QString> sha;  // stars
    QString zn;
    QString ho;    // the computed Hc
};
DiagramTexts diagramTexts(const almanac::AlmanacEntry& entry, const almanac::Reduction& reduction, bool lhaMode);
// The SHA box's text alone, for a star.
std::optional<QString> diagramSha(const almanac::AlmanacEntry& entry);

} // namespace orlinde
