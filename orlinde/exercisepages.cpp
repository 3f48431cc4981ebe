// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/exercisepages.h"

#include <QCoreApplication>

namespace orlinde {

namespace {

// Turns exercise blocks into two printable parts, built side by side in one pass: the exercises
// and their answer key. A block's situation options become label and value pairs through the
// optionWords table, while its ready-made lines of text pass through wholeLines() with an empty
// value. Nothing is drawn here; the caller hands the parts to printParts().
QString q(const std::string& s) { return QString::fromStdString(s); }

// The words a class reads for each option the command takes.
struct OptionWords {
    const char* name;
    const char* label;
};
// A name must equal the option's name exactly to be found. The labels are only marked here;
// situationLine() translates them, so its context name must stay the same as the one in the table.
const OptionWords optionWords[] = {
    {"reduce", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Reduce the sight by the tables")},
    {"noon", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Latitude by the Sun's meridian altitude")},
    {"polaris", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Latitude by Polaris")},
    {"body", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Body")},
    {"date", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Date")},
    {"ut", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "UT")},
    {"lat", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "DR latitude")},
    {"lon", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "DR longitude")},
    {"hs", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Hs")},
    {"ic", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Index correction")},
    {"height", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Height of eye")},
    {"limb", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Limb")},
    {"temp", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Temperature \u00b0C")},
    {"pressure", QT_TRANSLATE_NOOP("orlinde::ExercisePages", "Pressure hPa")},
};

// An option without an entry still prints, under its bare name, so a new option is not lost from
// the page.
PrintedLine situationLine(const exercises::OptionLine& o)
{
    for (const OptionWords& w : optionWords)
        if (o.name == w.name)
            return {QCoreApplication::translate("orlinde::ExercisePages", w.label), q(o.value)};
    return {q(o.name), q(o.value)};
}

std::vector<PrintedLine> wholeLines(const std::vector<std::string>& lines)
{
    std::vector<PrintedLine> out;
    for (const std::string& l : lines)
        out.push_back({q(l), {}});
    return out;
}

} // namespace

// Set and key get one section per block, in the same order and under the same title, so a reader
// can match an answer to its exercise.
std::vector<PrintedPart> exerciseParts(const std::vector<exercises::ExerciseBlock>& blocks)
{
    PrintedPart set{QCoreApplication::translate("orlinde::ExercisePages", "Exercises"), {}};
    PrintedPart key{QCoreApplication::translate("orlinde::ExercisePages", "Answer key"), {}};
    for (const exercises::ExerciseBlock& b : blocks) {
        PrintedSection s{q(b.title), {}};
        for (const exercises::OptionLine& o : b.situation)
            s.lines.push_back(situationLine(o));
        for (const PrintedLine& l : wholeLines(b.run))
            s.lines.push_back(l);
        set.sections.push_back(std::move(s));

        // Computed lines mark a sight worked by the tables: then b.key holds the tables' steps and
        // the computed ones follow under their own heading. Without them b.key is itself the
        // computed working, and the title says so.
        const bool byTables = !b.computed.empty();
        PrintedSection k{q(b.title) + QStringLiteral(" \u2014 ") +
                             (byTables ? QCoreApplication::translate("orlinde::ExercisePages", "by the tables") : QCoreApplication::translate("orlinde::ExercisePages", "computed (the tables do not take this sight)")),
                         wholeLines(b.key)};
        if (byTables) {
            k.lines.push_back({QCoreApplication::translate("orlinde::ExercisePages", "Computed from the DR:"), {}});
            for (const PrintedLine& l : wholeLines(b.computed))
                k.lines.push_back(l);
        }
        k.lines.push_back({q(b.truth), {}});
        // Either list may be empty and then adds nothing, so a block without a fix ends with its
        // true position.
        for (const auto* lines : {&b.fix, &b.tablesFix})
            for (const PrintedLine& l : wholeLines(*lines))
                k.lines.push_back(l);
        key.sections.push_back(std::move(k));
    }
    return {set, key};
}

} // namespace orlinde
