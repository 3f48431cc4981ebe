// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's buttons: Show on Diagram, Copy LOP and Print (with its preview).
#include "orlinde/sightwindow.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>
#include "almanac/almanactext.h"
#include "orlinde/displaymodes.h"
#include "orlinde/diagraminputs.h"
#include "orlinde/print/printjob.h"
#include "platform/printtarget.h"
#include "platform/messages.h"
#include "orlinde/fittedcaption.h"
#include "orlinde/print/sightprinter.h"
#include "orlinde/sightsheet.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/printpreview.h"
#include "platform/surface/printerpage.h"

namespace orlinde {

namespace {

// The rows of the form's first block: what the navigator gave.
std::vector<SheetRow> sightRows(const SightTexts& t, bool withHs)
{
    std::vector<SheetRow> rows{
        {QCoreApplication::translate("orlinde::SightSheet", "Body"), t.body.trimmed()}, {QCoreApplication::translate("orlinde::SightSheet", "Date"), t.date.trimmed()},
        {QCoreApplication::translate("orlinde::SightSheet", "UT"), t.ut.trimmed()},     {QCoreApplication::translate("orlinde::SightSheet", "Lat"), t.lat.trimmed()},
        {QCoreApplication::translate("orlinde::SightSheet", "Lon"), t.lon.trimmed()},
    };
    if (withHs) {
        const auto orDefault = [](const QString& s, const char* d) {
            return s.trimmed().isEmpty() ? QString::fromLatin1(d) : s.trimmed();
        };
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Height of eye"), orDefault(t.height, "0") + QLatin1Char(' ') + t.heightUnit});
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Limb"), t.limb});
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Temperature"), orDefault(t.temp, "10") + QStringLiteral(" \u00b0C")});
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Pressure"), orDefault(t.pressure, "1010") + QStringLiteral(" hPa")});
    }
    return rows;
}

// Why Copy LOP has no line to copy, in the order the navigator puts things right.
QString copyRefusal(const KindSight& s, const QString& prompt)
{
    if (s.texts.hs.trimmed().isEmpty())
        return SightWindow::tr("Enter Hs to copy a line of position");
    if (!prompt.isEmpty())
        return prompt;
    if (!s.latitude.error.isEmpty())
        return s.latitude.error;
    return SightWindow::tr("No line of position to copy: put right the field named in red");
}

} // namespace

void SightWindow::sightFillClick()
{
    // The triangle needs no Hs: it goes as soon as the reduction stands.
    const SightReading& r = st.reading;
    if (!r.entry || !r.reduction) {
        beep();
        return;
    }
    // One change of the inputs; the diagram window shows it in its boxes, whose bars
    // follow, and draws it once more, a fraction of a degree included.
    const DiagramInputs::Edit edit(inputs_);
    inputs_.setDisplayMode(DisplayMode::Meridian);
    // The sight's body and UT too: the diagram's Body box takes a typed name (Polaris),
    // and its time diagram places the Sun from the UT.
    inputs_.setText(InputText::Body, st.texts.body.trimmed());
    inputs_.setText(InputText::Ut, st.texts.ut.trimmed());
    const DiagramTexts texts = diagramTexts(*r.entry, *r.reduction, inputs_.lhaMode());
    inputs_.setText(InputText::Dec, texts.dec);
    inputs_.setText(InputText::T, texts.t);
    if (texts.sha)
        inputs_.setText(InputText::Sha, *texts.sha);
    inputs_.setText(InputText::Z, texts.zn);
    inputs_.setText(InputText::Ho, texts.ho);
}

void SightWindow::sightCopyLopClick()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::optional<QString> line = methodLineOfPosition();
    if (!line) {
        // A line copied from an earlier sight must not pass for this one's.
        if (!lastCopiedLop_.isEmpty() && clipboard->text() == lastCopiedLop_)
            clipboard->clear();
        lastCopiedLop_.clear();
        setFittedCaption(*ui.sightCopied, copyRefusal(st, promptText()));
        beep();
        return;
    }
    lastCopiedLop_ = *line;
    clipboard->setText(lastCopiedLop_);
    setFittedCaption(*ui.sightCopied, tr("Copied %1 (%2 at %3 UT)")
                                          .arg(lastCopiedLop_, st.texts.body.trimmed(), st.texts.ut.trimmed()));
}

bool SightWindow::printForm(platform::DrawingSurface& page) const
{
    const SightReading& r = st.reading;
    if (!r.work || !r.request)
        return false;
    std::vector<SheetBlock> blocks{{tr("Sight"), sightRows(st.texts, r.work->corrections.has_value()), {}}};
    // By the tables, their steps stand in place of the computed blocks.
    if (tablesBlocks(blocks)) {
        SightPrinter(page, blocks).printPage();
        return true;
    }
    blocks.push_back({tr("Almanac"), r.work->entry ? almanacRows(*r.work->entry) : std::vector<SheetRow>{}, {}});
    if (r.work->corrections && r.request->almanac) {
        const almanac::BodyKind kind = r.request->almanac->body.kind;
        std::vector<SheetRow> altitude = correctionRows(*r.work->corrections, kind);
        altitude.push_back({QCoreApplication::translate("orlinde::SightSheet", "Ho"), QString::fromStdString(
                                                      almanac::formatDegreesMinutes(r.work->corrections->hoDegrees))});
        // The note stands alone under Ho, as a line without a value.
        const QString note = stepsNote(*r.work->corrections, kind);
        if (!note.isEmpty())
            altitude.push_back({note, QString()});
        blocks.push_back({tr("Altitude"), altitude, {}});
    }
    std::vector<SheetRow> reduction = reductionRows(*r.work);
    if (st.kind != SightKind::Intercept)
        reduction.push_back({tr("Latitude"), latitudeText(st)});
    blocks.push_back({tr("Reduction"), reduction, {}});
    SightPrinter(page, blocks).printPage();
    return true;
}

// The target is made at first use and then kept, so one given through setPrintTarget beforehand is
// used instead of the system printer.
platform::PrintTarget& SightWindow::printTarget()
{
    // The diagram's printing rule: the dialog offers a file, for machines without a printer.
    if (!printTarget_)
        printTarget_ = platform::systemPrinter({}, platform::PrintToFile::Offered);
    return *printTarget_;
}

void SightWindow::sightPrintClick()
{
    if (!st.reading.work) {
        beep();
        return;
    }
    printPages(&SightWindow::printForm);
}

void SightWindow::printPreview()
{
    if (!st.reading.work) {
        beep();
        return;
    }
    // The preview's Print is the Print button's job: its dialog, its copies, its messages.
    previewPages(&SightWindow::printForm, &SightWindow::sightPrintClick);
}

void SightWindow::printPages(PageForm form)
{
    const std::optional<int> copies = printTarget().askCopies(this);
    if (!copies)
        return;
    for (int copy = 1; copy <= *copies; ++copy) {
        if (!printOneDocument(
                printTarget(), [this](const QString& text) { hooks_.message(this, text); },
                [this, form](platform::DrawingSurface& page) { (this->*form)(page); }))
            return;
    }
}

void SightWindow::previewPages(PageForm form, void (SightWindow::*print)())
{
    platform::showPrintPreview(
        this, tr("Print Preview"),
        [this, form](platform::PrinterPage& page) {
            (this->*form)(page);
            page.endDoc();
        },
        [this, print] { (this->*print)(); });
}

} // namespace orlinde
