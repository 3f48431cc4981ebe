// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's log: Add, Remove, New Sight, Copy All LOPs, the log's printed form
// and the planner's start of a sight.
#include "orlinde/sightwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include "almanac/almanactext.h"
#include "orlinde/fittedcaption.h"
#include "orlinde/print/sightprinter.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"

namespace orlinde {

namespace {

// Joins the numbers as they come, with no shift from a zero-based index: {2, 5} gives "2, 5", and
// an empty vector gives an empty string.
QString rowList(const std::vector<int>& rows)
{
    QStringList numbers;
    for (const int row : rows)
        numbers << QString::number(row);
    return numbers.join(QStringLiteral(", "));
}

QString conditionsLine(const ConditionTexts& c)
{
    // Blank or all-space text takes the default and other text is trimmed. With those four fields
    // blank, a unit of "m" and a limb of "Lower", the line reads: IC 0', eye 0 m, lower limb, 10
    // °C, 1010 hPa.
    const auto orDefault = [](const QString& s, const char* d) {
        return s.trimmed().isEmpty() ? QString::fromLatin1(d) : s.trimmed();
    };
    // One arg call fills all six places in a single pass, so a percent sign typed into a field is
    // not taken for a later placeholder.
    return SightWindow::tr("IC %1', eye %2 %3, %4 limb, %5 \u00b0C, %6 hPa")
        .arg(orDefault(c.ic, "0"), orDefault(c.height, "0"), c.heightUnit, c.limb.toLower(), orDefault(c.temp, "10"),
             orDefault(c.pressure, "1010"));
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// The table's cells of a row: body, kind, UT, Hs, Ho, Hc, Zn and the intercept or latitude.
QString tableCells(const LoggedSight& s, const KindSight& w)
{
    const SightReading& r = w.reading;
    QStringList cells{w.texts.body.trimmed(), sightKindName(s.kind), w.texts.ut.trimmed(), s.hs.trimmed()};
    // A sight worked only part of the way still gets an empty cell for each missing result.
    // Without it the later cells would slide left under the wrong tab stops, since sightTabsIn has
    // one stop for each of the eight cells.
    cells << (r.corrections ? text(almanac::formatDegreesMinutes(r.corrections->hoDegrees)) : QString());
    cells << (r.reduction ? text(almanac::formatDegreesMinutes(r.reduction->hcDegrees)) : QString());
    cells << (r.reduction ? text(almanac::formatAzimuth(r.reduction->znDegrees)) : QString());
    if (s.kind == SightKind::Intercept)
        cells << (r.interceptMiles ? text(almanac::formatIntercept(*r.interceptMiles)) : QString());
    else
        cells << latitudeText(w);
    return cells.join(QLatin1Char('\t'));
}

// Inches: number, then body, kind, UT, Hs, Ho, Hc, Zn, intercept or latitude.
const std::vector<double> sightTabsIn{1.3, 2.5, 3.3, 4.05, 4.8, 5.55, 6.3, 6.85};
// Inches: number, then date, then the line or why there is none.
const std::vector<double> lineTabsIn{1.3, 2.3};

} // namespace

void SightWindow::sightAddClick()
{
    log_->add(fieldsSight(), conditionsOf(st.texts));
    // The fields are the next sight's now: an edit of them leaves the new row alone.
    ui.sightLog->setListIndex(-1);
    ui.sightLog->scrollToBottom();
}

void SightWindow::sightRemoveClick()
{
    // The list's index is used directly as the log's row, so list and log must stay in the same
    // order. A negative index means that no row is selected.
    const int row = ui.sightLog->listIndex();
    if (row < 0) {
        beep();
        return;
    }
    log_->remove(row);
}

void SightWindow::sightNewClick() { ui.sightLog->setListIndex(-1); }

void SightWindow::copyAllLopsClick()
{
    const LogLines lines = logLinesOfPosition(*log_);
    // Cleared before the test for an empty result, so an earlier copy is forgotten even when this
    // click copies nothing and leaves the clipboard alone.
    lastCopiedLop_.clear();
    if (lines.count == 0) {
        setFittedCaption(*ui.sightCopied, log_->size() == 0 ? tr("The log holds no sights to copy")
                                                            : tr("No sight of the log has a line of position to copy"));
        beep();
        return;
    }
    QGuiApplication::clipboard()->setText(lines.text);
    QString note = tr("Copied %n line(s) of position in UT order", nullptr, lines.count);
    // The size passed here only selects the plural form; the row numbers themselves go in through
    // %1. With three lines copied and rows 2 and 5 left out, the untranslated note ends "row(s) 2,
    // 5".
    if (!lines.leftOut.empty())
        note += tr("; left out, with no line: row(s) %1", nullptr, int(lines.leftOut.size())).arg(rowList(lines.leftOut));
    setFittedCaption(*ui.sightCopied, note);
}

// Draws the log on the given surface and returns false, with nothing drawn, when the log is empty.
// Print and preview both hand this method on, so the two share one layout.
bool SightWindow::printLogForm(platform::DrawingSurface& page) const
{
    if (log_->size() == 0)
        return false;
    std::vector<SheetBlock> blocks;
    std::vector<SheetRow> head{{tr("Lat"), st.texts.lat.trimmed()}, {tr("Lon"), st.texts.lon.trimmed()}};
    head.push_back({tr("Conditions"), conditionsLine(log_->shared())});
    blocks.push_back({tr("Assumed position"), head, {}});

    std::vector<SheetRow> table{{tr("No."), tr("Body\tKind\tUT\tHs\tHo\tHc\tZn\tInt / Lat")}};
    std::vector<SheetRow> lines, own;
    // Rows run in UT order but keep their log numbers, so the numbers can be out of sequence: if
    // the log's third row has the earliest UT, it prints first as No. 3.
    for (const int row : log_->utOrder()) {
        const QString number = QString::number(row + 1);
        const LoggedSight& s = log_->at(row);
        const KindSight& w = log_->work(row);
        table.push_back({number, tableCells(s, w)});
        const std::optional<QString> lop = lineOfPosition(w);
        lines.push_back({number, w.texts.date.trimmed() + QLatin1Char('\t') + lop.value_or(tr("none"))});
        // Only sights with conditions of their own are listed here. The others fall under the
        // shared conditions at the head of the sheet, and the block is dropped when no sight has
        // its own.
        if (s.own)
            own.push_back({number, conditionsLine(*s.own)});
    }
    blocks.push_back({tr("Sights, in UT order"), table, sightTabsIn});
    blocks.push_back({tr("Lines of position"), lines, lineTabsIn});
    if (!own.empty())
        blocks.push_back({tr("Own conditions"), own, {}});
    SightPrinter(page, blocks, tr("Sight Log")).printPage();
    return true;
}

void SightWindow::printLogClick()
{
    // Tested before printPages is called, so an empty log gives a beep and printing is not begun.
    if (log_->size() == 0) {
        beep();
        return;
    }
    printPages(&SightWindow::printLogForm);
}

void SightWindow::printLogPreview()
{
    if (log_->size() == 0) {
        beep();
        return;
    }
    previewPages(&SightWindow::printLogForm, &SightWindow::printLogClick);
}

void SightWindow::startSight(const QString& body, const QDate& date, const QTime& ut)
{
    // The selection goes first, so that filling the fields does not edit the row that was
    // selected.
    ui.sightLog->setListIndex(-1);
    // A counter, not a flag, so one fill can run inside another. Each increment needs its
    // decrement; the sight is then worked by the explicit updateSight once every field is in.
    ++filling_;
    // Letter case is ignored, so "POLARIS" also gives the Polaris kind; any other name, or one
    // with stray spaces, gives Intercept.
    ui.sightKind->setText(sightKindName(body.compare(QLatin1String("Polaris"), Qt::CaseInsensitive) == 0
                                            ? SightKind::Polaris
                                            : SightKind::Intercept));
    ui.sightBody->setText(body);
    ui.sightDate->setText(date.toString(Qt::ISODate));
    ui.sightUt->setText(ut.toString(QStringLiteral("HH:mm:ss")));
    ui.sightHs->setText(QString());
    --filling_;
    bodyFollows_ = false;
    utFollows_ = false;
    updateSight();
    // Takes the same path as the Add button: the row enters the log with a blank Hs and no row
    // stays selected.
    sightAddClick();
}

} // namespace orlinde
