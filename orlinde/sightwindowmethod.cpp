// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's method and the student's check: the sight worked by the tables,
// their steps shown and compared with the computed method, and Check my work, where the
// student's own figures for the steps are marked one box at a time.
#include "orlinde/sightwindow.h"

#include "orlinde/diagraminputs.h"
#include "orlinde/fittedcaption.h"
#include "orlinde/print/sightprinter.h"
#include "orlinde/sightcatalogue.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"
#include "platform/controls/widgetcolors.h"

namespace orlinde {

namespace {

constexpr platform::Color rightColor = platform::rgb(0, 112, 0);
constexpr platform::Color wrongColor = platform::rgb(192, 0, 0);

QString orDefault(const QString& text, const char* fallback)
{
    return text.trimmed().isEmpty() ? QString::fromLatin1(fallback) : text.trimmed();
}

} // namespace

void SightWindow::connectMethodEvents()
{
    connect(mui.sightMethod, &platform::ComboBox::click, this, &SightWindow::sightMethodClick);
    connect(mui.sightCheck, &platform::CheckBox::click, this, &SightWindow::sightCheckClick);
    connect(mui.sightShow, &platform::Button::click, this, &SightWindow::sightShowClick);
    for (std::size_t k = 0; k < almanac::stepCount; ++k) {
        // Step ids double as indices into the boxes, labels, entries and marks, so their values
        // must run from 0 to stepCount - 1.
        const auto id = almanac::StepId(k);
        // Enter moves the focus on, so the same box can report twice. The second call finds the
        // text unchanged and leaves the shown flag and the marks as they were.
        connect(mui.sightStep[k], &platform::TextBox::lostFocus, this, [this, id] { stepLeft(id, false); });
        connect(mui.sightStep[k], &QLineEdit::returnPressed, this, [this, id] { stepLeft(id, true); });
    }
}

// A method name that is not recognised also compares unequal to Tables, so it ends the check just
// as the computed method does.
void SightWindow::sightMethodClick()
{
    // The check is of the tables' steps: the computed method ends it.
    if (sightMethodNamed(mui.sightMethod->text()) != SightMethod::Tables && mui.sightCheck->isTicked())
        mui.sightCheck->setValue(platform::CheckValue::Unchecked);
    updateSight();
}

void SightWindow::sightCheckClick()
{
    mst.checking = mui.sightCheck->isTicked();
    // Ticking and unticking both wipe the student's record: the figures, the answers shown, the
    // current step and the text in the boxes. No check starts with marks from the last one.
    mst.entered = {};
    mst.shown = {};
    mst.current.reset();
    for (platform::TextBox* box : mui.sightStep)
        box->setText(QString());
    if (mst.checking && sightMethodNamed(mui.sightMethod->text()) != SightMethod::Tables)
        mui.sightMethod->setText(QStringLiteral("Tables"));   // which works the sight again
    else
        updateSight();
}

// Works the sight by the tables when that method is chosen, then sets what the window shows. The
// step lines and the student's boxes exclude each other; the boxes need both the check and a sight
// the tables could work.
void SightWindow::showMethod()
{
    const auto& catalogue = shippedStarCatalogue();
    mst.method = sightMethodNamed(mui.sightMethod->text()).value_or(SightMethod::Computed);
    // Old results are dropped first, so the computed method or an absent catalogue cannot leave
    // the previous sight's steps or difference on view.
    mst.tables = {};
    mst.difference.reset();
    const bool tables = mst.method == SightMethod::Tables;
    if (tables && catalogue) {
        mst.tables = workByTables(st, *catalogue);
        mst.difference = methodDifference(st, mst.tables, *catalogue);
    }
    const bool worked = !mst.tables.steps.empty();
    const bool boxes = mst.checking && worked;
    mui.sightSteps->setCaption(!tables        ? QString()
                               : worked       ? tablesStepLines(mst.tables.steps).join(QLatin1Char('\n'))
                                              : mst.tables.refusal);
    // If the tables refuse the sight during a check there are no boxes, and this caption stays
    // visible to give the refusal.
    mui.sightSteps->setVisible(!boxes);
    setFittedCaption(*mui.sightMethodDiff, mst.difference ? methodDifferenceText(*mst.difference) : QString());
    // The difference gives the Hc away while the student works it.
    mui.sightMethodDiff->setVisible(!mst.checking);
    for (QWidget* w : std::initializer_list<QWidget*>{mui.sightRule, mui.sightTally, mui.sightShow})
        w->setVisible(boxes);
    // The intercept is the chosen method's; the tables' is from their assumed position.
    if (tables && worked) {
        // Must come before the read-outs are blanked below, because the intercept is among them
        // and would otherwise reappear during a check.
        const auto intercept = stepValue(mst.tables.steps, almanac::StepId::Intercept);
        ui.sightIntercept->setCaption(
            intercept ? QString::fromStdString(almanac::formatStepValue(almanac::StepId::Intercept, *intercept))
                      : QString());
    }
    // Called before the early return, so the boxes are placed anew when a check has just ended
    // too.
    placeStepBoxes();
    if (!boxes)
        return;
    // The read-outs would give the student's figures away while the check is on.
    for (platform::Label* readout : {ui.sightGha, ui.sightDec, ui.sightSha, ui.sightLha, ui.sightCorrections,
                                     ui.sightHo, ui.sightHc, ui.sightZn, ui.sightIntercept, ui.sightZnDiff,
                                     ui.sightHoDiff, ui.sightGhaAries, ui.sightHp, ui.sightHoNote})
        readout->setCaption(QString());
    // Hs and IC are given with the sight: their boxes show them.
    for (const almanac::TablesStep& step : mst.tables.steps) {
        platform::TextBox* box = mui.sightStep[std::size_t(step.id)];
        const bool given = almanac::isGivenStep(step.id);
        box->setReadOnly(given);
        if (given)
            box->setText(QString::fromStdString(almanac::formatStepValue(step.id, step.value)));
    }
    // The student's figures outlive a reworking of the sight, so they are marked again here
    // against the new steps.
    markBoxes();
    showMarks();
}

// Rebuilds all marks from the entries and shown flags. With no situation the old marks stay in
// place, and showMarks returns early on the same test, so they are not drawn.
void SightWindow::markBoxes()
{
    if (mst.tables.situation)
        mst.marks = markSteps(*mst.tables.situation, mst.tables.steps, mst.entered, mst.shown);
}

void SightWindow::showMarks()
{
    if (!mst.tables.situation)
        return;
    bool anyMarked = false;
    for (std::size_t k = 0; k < almanac::stepCount; ++k) {
        const StepBox& box = mst.marks.boxes[k];
        platform::Label* mark = mui.stepMarks[k];
        mark->setCaption(box.markText);
        // Labels keep their last colour, so one that is no longer right or wrong has to be put
        // back to the default.
        if (box.mark == BoxMark::Right || box.mark == BoxMark::Wrong)
            platform::setForeColor(mark, box.mark == BoxMark::Right ? rightColor : wrongColor);
        else
            platform::applyDefaultColors(mark);
        anyMarked = anyMarked || box.mark == BoxMark::Right || box.mark == BoxMark::Wrong;
    }
    // Points into mst.marks, which markBoxes replaces, so it is looked up afresh on each call and
    // not kept.
    const StepBox* current = mst.current ? &mst.marks.boxes[std::size_t(*mst.current)] : nullptr;
    // The rule is given for a wrong figure and for one that could not be read, but the Show button
    // is enabled for a wrong one only.
    const bool explains = current && (current->mark == BoxMark::Wrong || current->mark == BoxMark::Unread);
    setFittedCaption(*mui.sightRule, explains ? QStringLiteral("%1: %2").arg(QString::fromLatin1(
                                                                                  almanac::stepLabel(*mst.current)),
                                                                              current->rule)
                                              : QString());
    mui.sightShow->setEnabled(explains && current->mark == BoxMark::Wrong);
    // The tally stays blank until at least one box is right or wrong; unread entries alone do not
    // bring it up.
    mui.sightTally->setCaption(anyMarked ? checkTallyText(mst.marks.tally) : QString());
}

// Records the figure in a box the student leaves, marks it and, after Enter, moves on.
void SightWindow::stepLeft(almanac::StepId id, bool toNext)
{
    const std::size_t k = std::size_t(id);
    // Losing focus also reports outside a check, from hidden boxes and from the given ones; none
    // of these may change the record.
    if (!mst.checking || mui.sightStep[k]->isHidden() || almanac::isGivenStep(id))
        return;
    const QString text = mui.sightStep[k]->text();
    if (text != mst.entered[k])
        mst.shown[k] = false;   // a new figure is marked afresh
    // Stored before markBoxes runs, since the marks are made from the entries and not from the
    // boxes.
    mst.entered[k] = text;
    markBoxes();
    const BoxMark mark = mst.marks.boxes[k].mark;
    // Leaving a faulty box makes it current; only leaving that same box in order clears it. If one
    // box is wrong and the next is right, the first one's rule stays on view until its own figure
    // is put right.
    if (mark == BoxMark::Wrong || mark == BoxMark::Unread)
        mst.current = id;
    else if (mst.current == id)
        mst.current.reset();
    showMarks();
    if (!toNext)
        return;
    // Enter goes on to the next box the student fills in.
    bool after = false;
    // Follows the order of the worked steps, not of the ids. The flag is set after the test, so
    // the step just left is not chosen again; given steps are passed over, and after the last one
    // the focus stays put.
    for (const almanac::TablesStep& step : mst.tables.steps) {
        if (after && !almanac::isGivenStep(step.id)) {
            mui.sightStep[std::size_t(step.id)]->setFocus();
            return;
        }
        after = after || step.id == id;
    }
}

void SightWindow::sightShowClick()
{
    if (!mst.current || mst.marks.boxes[std::size_t(*mst.current)].mark != BoxMark::Wrong) {
        beep();
        return;
    }
    // The student's entry is kept; only the flag changes, and markBoxes reads it. It lasts until a
    // different figure is entered or the check is toggled.
    mst.shown[std::size_t(*mst.current)] = true;
    markBoxes();
    showMarks();
}

// Falls back to the computed line when the tables are chosen but gave no steps.
std::optional<QString> SightWindow::methodLineOfPosition() const
{
    if (mst.method == SightMethod::Tables && !mst.tables.steps.empty())
        return tablesLineOfPosition(mst.tables);
    return lineOfPosition(st);
}

// Returns false and leaves the blocks untouched when there are no tables' steps to print;
// otherwise it appends to what the caller already has.
bool SightWindow::tablesBlocks(std::vector<SheetBlock>& blocks) const
{
    if (mst.method != SightMethod::Tables || mst.tables.steps.empty())
        return false;
    std::vector<SheetRow> rows;
    for (const almanac::TablesStep& step : mst.tables.steps)
        rows.push_back({QString::fromLatin1(almanac::stepLabel(step.id)),
                        QString::fromStdString(almanac::formatStepValue(step.id, step.value))});
    blocks.push_back({tr("By the tables"), rows, {}});
    if (mst.difference)
        blocks.push_back({tr("Against the computed method"), {{methodDifferenceText(*mst.difference), QString()}}, {}});
    return true;
}

// Sets up an exercise as an intercept sight by the tables. The fields and the DR are filled first
// and the check is started after them, so the steps it marks against belong to this exercise.
void SightWindow::startCheck(const CheckExercise& e)
{
    ui.sightLog->setListIndex(-1);
    bodyFollows_ = false;
    utFollows_ = false;
    // The exercise holds the height as one text, while the window has separate fields for figure
    // and unit. A missing figure becomes "0" below.
    const HeightTexts height = splitHeight(e.height);
    ++filling_;
    ui.sightKind->setText(sightKindName(SightKind::Intercept));
    ui.sightBody->setText(e.body.trimmed());
    ui.sightDate->setText(e.date.trimmed());
    ui.sightUt->setText(e.ut.trimmed());
    ui.sightHs->setText(e.hs.trimmed());
    ui.sightIc->setText(orDefault(e.ic, "0"));
    ui.sightHeightUnit->setText(height.unit);
    ui.sightHeight->setText(orDefault(height.figure, "0"));
    ui.sightLimb->setText(e.limb.trimmed().isEmpty() ? QStringLiteral("Lower") : limbName(e.limb));
    ui.sightTemp->setText(orDefault(e.temp, "10"));
    ui.sightPressure->setText(orDefault(e.pressure, "1010"));
    mui.sightMethod->setText(QStringLiteral("Tables"));
    --filling_;
    {
        // The DR is the diagram's Lat and Lon: one change of its inputs.
        const DiagramInputs::Edit edit(inputs_);
        // The enclosing braces matter: the edit ends at the closing one, so Lat and Lon are both
        // in before the check begins.
        inputs_.setText(InputText::Lat, e.lat.trimmed());
        inputs_.setText(InputText::Lon, e.lon.trimmed());
    }
    // Setting a tick that is already there changes nothing, so the handler is called directly to
    // clear the last exercise's figures. Otherwise setting the tick starts the check.
    if (mui.sightCheck->isTicked())
        sightCheckClick();   // the boxes empty again
    else
        mui.sightCheck->setValue(platform::CheckValue::Checked);
    keepConditions();
}

} // namespace orlinde
