// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's commands as its actions, listed by its context menu in this order: print,
// preview, export, the evening's and the morning's star time, To Sight, Best Three to
// Sight, close, the guide and About; and the printing and export they run.
#include "orlinde/plannerwindow.h"

#include <QAction>
#include <QKeySequence>
#include "orlinde/guide.h"
#include "orlinde/print/printjob.h"
#include "orlinde/skydiscexport.h"
#include "platform/controls/button.h"
#include "platform/dialogs.h"
#include "platform/printpreview.h"
#include "platform/surface/printerpage.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/standardkeys.h"
#include "suite/tooltips.h"
#include "suite/windowactions.h"

namespace orlinde {

namespace {

const suite::WindowActionRow<PlannerWindow> actionRows[] = {
    {"actionPrint", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Print\u2026"), "Ctrl+P",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Print the sky disc"), &PlannerWindow::plannerPrintClick},
    {"actionPrintPreview", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Print Preview"), "Ctrl+Shift+P",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "The printed sky disc in a preview"), &PlannerWindow::printPreview},
    {"actionExport", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Export\u2026"), "Ctrl+E",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Export the sky disc to a PDF, PNG or SVG file"),
     &PlannerWindow::exportWithDialog},
    {"actionPlannerEvening", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Evening Star Time"), "",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow",
                       "The time to the middle of the evening's twilight, between civil and nautical twilight's end"),
     &PlannerWindow::plannerEveningClick},
    {"actionPlannerMorning", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Morning Star Time"), "",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow",
                       "The time to the middle of the morning's twilight, between nautical and civil twilight's "
                       "beginning"),
     &PlannerWindow::plannerMorningClick},
    {"actionToSight", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "To Sight"), "Ctrl+R",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Start a sight of the chosen body at this date and time"),
     &PlannerWindow::plannerToSightClick},
    // Beside To Sight's Ctrl+R; no standard key of Qt's, nor a desktop's.
    {"actionPlannerBestToSight", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Best Three to Sight"), "Ctrl+Shift+R",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow",
                       "Start a sight of each of the best three, in azimuth order, at this date and time"),
     &PlannerWindow::plannerBestToSightClick},
    {"actionClose", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Close"), "Esc",
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Close the planner"), &PlannerWindow::closeClick},
};

// The buttons that run an action, and carry its tip and key.
const struct {
    platform::Button* PlannerControls::*button;
    const char* action;
} buttonActions[] = {
    {&PlannerControls::plannerEvening, "actionPlannerEvening"},
    {&PlannerControls::plannerMorning, "actionPlannerMorning"},
    {&PlannerControls::plannerToSight, "actionToSight"},
    {&PlannerControls::plannerBestToSight, "actionPlannerBestToSight"},
};

// The file types the export dialog offers, in its order.
const char* const exportTypes[] = {
    QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "PDF Document (the printed page)"), "*.pdf",
    QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "PNG Picture (the sky disc)"), "*.png",
    QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "SVG Drawing (the sky disc)"), "*.svg",
};

} // namespace

void PlannerWindow::connectActions()
{
    const std::vector<QAction*> made = suite::addWindowActions<PlannerWindow>(*this, actionRows);
    for (std::size_t k = 0; k < made.size(); ++k) {
        made[k]->setText(tr(actionRows[k].text));
        made[k]->setToolTip(tr(actionRows[k].tip));
    }
    // Esc, Ctrl+W, and the platform's own key to close a window where it has another
    // (Ctrl+F4 on Windows).
    QList<QKeySequence> closeKeys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close))
        if (!closeKeys.contains(key))
            closeKeys << key;
    made.back()->setShortcuts(closeKeys);
    for (const auto& b : buttonActions)
        suite::setToolTip(ui.*b.button, findChild<QAction*>(QString::fromLatin1(b.action)));
    // Ctrl+Q is the diagram window's Quit, from here as from any window of the program.
    suite::addQuitAction(*this);
    addGuideAction(*this, QStringLiteral("planner"));
    suite::addAboutAction(this);
    suite::installActionMenu(this);
}

void PlannerWindow::closeClick()
{
    close();
}

bool PlannerWindow::printPage(platform::DrawingSurface& page) const
{
    if (!st.sky)
        return false;
    printSkyDiscPage(page, st.disc, title());
    return true;
}

platform::PrintTarget& PlannerWindow::printTarget()
{
    // The diagram's printing rule: the dialog offers a file, for machines without a printer.
    if (!printTarget_)
        printTarget_ = platform::systemPrinter({}, platform::PrintToFile::Offered);
    return *printTarget_;
}

void PlannerWindow::plannerPrintClick()
{
    if (!st.sky) {
        hooks_.beep();
        return;
    }
    const std::optional<int> copies = printTarget().askCopies(this);
    if (!copies)
        return;
    for (int copy = 1; copy <= *copies; ++copy)
        if (!printOneDocument(
                printTarget(), [this](const QString& text) { hooks_.message(this, text); },
                [this](platform::DrawingSurface& page) { printPage(page); }))
            return;
}

void PlannerWindow::printPreview()
{
    if (!st.sky) {
        hooks_.beep();
        return;
    }
    platform::showPrintPreview(
        this, tr("Print Preview"),
        [this](platform::PrinterPage& page) {
            printPage(page);
            page.endDoc();
        },
        // The preview's Print is the Print action's job: its dialog, its copies, its messages.
        [this] { plannerPrintClick(); });
}

std::optional<QString> PlannerWindow::exportSky(const QString& fileName) const
{
    if (!st.sky)
        return tr("There is no sky to export: put right the fields named in red.");
    return exportSkyDisc(fileName, st.disc, title());
}

void PlannerWindow::exportWithDialog()
{
    if (!st.sky) {
        hooks_.beep();
        return;
    }
    QStringList filter;
    for (std::size_t k = 0; k < std::size(exportTypes); k += 2)
        filter << tr(exportTypes[k]) << QString::fromLatin1(exportTypes[k + 1]);
    const platform::SaveChoice choice =
        platform::showSaveDialog(this, tr("Export"), filter.join(QLatin1Char('|')), QStringLiteral("pdf"));
    if (choice.cancelled)
        return;
    if (const std::optional<QString> error = exportSky(choice.fileName))
        hooks_.message(this, *error);
}

} // namespace orlinde
