// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightcheck.h"

#include <QCoreApplication>
#include "numbers/numberformat.h"

namespace orlinde {

namespace {

using almanac::StepForm;

// A figure of the form only, so that the example gives nothing away.
const char* formExample(StepForm form)
{
    switch (form) {
    case StepForm::Angle: return "123 45.6";
    case StepForm::Altitude: return "12 34.5";
    case StepForm::Declination: return "N 12 34.5";
    case StepForm::Longitude: return "W 12 34.5";
    case StepForm::Correction: return "+1.2";
    case StepForm::Azimuth: return "123.4";
    case StepForm::Intercept: return "1.2 T";
    }
    return "";
}

} // namespace

// Works in two passes. The first settles the given and unreadable boxes and gathers the values
// that could be read; the second lays the verdicts of almanac::checkWork over them. A box that
// neither pass touches stays Empty.
CheckMarks markSteps(const almanac::TablesSituation& situation, const std::vector<almanac::TablesStep>& method,
                     const StepTexts& texts, const StepFlags& shown)
{
    CheckMarks marks;
    almanac::StepValues entered{};
    for (const almanac::TablesStep& step : method) {
        // The step's id is the index into the boxes, the texts, the shown flags and the entered
        // values alike.
        const std::size_t k = std::size_t(step.id);
        StepBox& box = marks.boxes[k];
        if (almanac::isGivenStep(step.id)) {
            box.mark = BoxMark::Given;
            box.markText = QCoreApplication::translate("orlinde::SightWindow", "given");
            continue;
        }
        // Blanks alone count as nothing written, so the box stays Empty instead of asking for the
        // right form.
        if (texts[k].trimmed().isEmpty())
            continue;
        entered[k] = almanac::readStepValue(step.id, texts[k].toStdString());
        // An unreadable text leaves its entry without a value, so checkWork gets it just as it
        // gets a blank one.
        if (!entered[k]) {
            box.mark = BoxMark::Unread;
            box.markText = QCoreApplication::translate("orlinde::SightWindow", "? form");
            box.rule = QCoreApplication::translate("orlinde::SightWindow", "Write %1 as the form does, e.g. %2")
                           .arg(QString::fromLatin1(almanac::stepLabel(step.id)),
                                QString::fromLatin1(formExample(almanac::stepForm(step.id))));
        }
    }
    const almanac::WorkCheck check = almanac::checkWork(situation, method, entered);
    marks.tally = check.tally;
    for (const almanac::CheckedStep& c : check.steps) {
        const std::size_t k = std::size_t(c.id);
        StepBox& box = marks.boxes[k];
        // Leaving here keeps what the first pass put in the box, such as the hint on how to write
        // the value.
        if (c.mark == almanac::StepMark::Empty)
            continue;
        // Stored whether or not it has been asked for; the box's own text shows it only under the
        // condition on `shown` below.
        if (c.figure)
            box.figure = QString::fromStdString(almanac::formatStepValue(c.id, *c.figure));
        if (c.mark == almanac::StepMark::Right) {
            box.mark = BoxMark::Right;
            box.markText = QCoreApplication::translate("orlinde::SightWindow", "\u2713 right");
        } else {
            box.mark = BoxMark::Wrong;
            box.rule = QString::fromStdString(c.rule);
            // The figure replaces the word only when it was asked for and there is one: with "255
            // 28.5" the text goes from "✗ wrong" to "✗ 255 28.5".
            box.markText = shown[k] && !box.figure.isEmpty()
                               ? QStringLiteral("\u2717 ") + box.figure
                               : QCoreApplication::translate("orlinde::SightWindow", "\u2717 wrong");
        }
    }
    return marks;
}

QString checkTallyText(const almanac::WorkTally& tally)
{
    return QCoreApplication::translate("orlinde::SightWindow", "Correct = %1  Incorrect = %2")
        .arg(numbers::signedText(tally.right), numbers::signedText(tally.wrong));
}

HeightTexts splitHeight(const QString& height)
{
    QString figure = height.trimmed();
    QString unit = QStringLiteral("m");
    // Neither unit ends with the other, so the order of the two does not matter. "10 FT" matches
    // "ft" whatever its case, loses two characters and is trimmed to "10"; "3" matches neither and
    // stays in metres.
    for (const char* u : {"ft", "m"}) {
        if (figure.endsWith(QLatin1String(u), Qt::CaseInsensitive)) {
            unit = QString::fromLatin1(u);
            figure.chop(qsizetype(qstrlen(u)));
            break;
        }
    }
    return {figure.trimmed(), unit};
}

QString limbName(const QString& limb)
{
    // Lowering the whole text first makes " LOWER " come out as "Lower".
    const QString t = limb.trimmed().toLower();
    return t.isEmpty() ? t : t.left(1).toUpper() + t.mid(1);
}

} // namespace orlinde
