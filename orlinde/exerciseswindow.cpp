// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/exerciseswindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include "orlinde/exercisefile.h"
#include "orlinde/exercisepages.h"
#include "orlinde/print/printjob.h"
#include "orlinde/sightcatalogue.h"
#include "platform/printpreview.h"
#include "platform/surface/printerpage.h"

namespace orlinde {

namespace {

// Runs the exercises window: its fields become a request, the request a drawn set, and the set is
// listed, printed, previewed, exported or handed on by the exerciseChosen signal. Drawing,
// printing, previewing and exporting go through drawSet(), which keeps the set in st with the
// request it was drawn for and draws again when the fields ask for another. Taking an exercise
// uses the kept set as it stands. sameRequest() decides whether the kept set still answers the
// fields, so it has to compare whatever shapes a set.
bool sameRequest(const exercises::ExerciseSetRequest& a, const exercises::ExerciseSetRequest& b)
{
    return a.count == b.count && a.seed == b.seed && a.kinds == b.kinds && a.from == b.from && a.to == b.to;
}

// "Exercise 3: Sirius, 2027-03-20 18:42:07"; a fix names its three bodies.
QString listLine(const exercises::Exercise& e, const almanac::StarCatalogue& catalogue)
{
    QStringList bodies;
    for (const exercises::ExerciseSight& s : e.sights)
        bodies << QString::fromStdString(almanac::bodyName(s.body, catalogue));
    // The first sight dates the whole exercise, so sights must not be empty here; a fix shows one
    // time for its several bodies.
    const exercises::ExerciseSight& first = e.sights.front();
    QString when = QString::fromStdString(almanac::formatDate(first.instant.date));
    if (first.mode == exercises::SightMode::Noon)
        when += QLatin1Char(' ') + ExercisesWindow::tr("noon");
    else
        when += QLatin1Char(' ') + QString::fromStdString(almanac::formatUt(first.instant.utSeconds));
    // Polaris is tested first, so it is named as a latitude sight; after it, more than one sight
    // means a fix. In the last case there is a single name, so the empty separator does not show.
    const QString what = first.mode == exercises::SightMode::Polaris ? ExercisesWindow::tr("Polaris (latitude)")
                         : e.sights.size() > 1 ? ExercisesWindow::tr("fix by %1").arg(bodies.join(QStringLiteral(", ")))
                                               : bodies.join(QString());
    return ExercisesWindow::tr("Exercise %1: %2, %3").arg(e.number).arg(what, when);
}

} // namespace

ExercisesWindow::ExercisesWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    buildControls();
    connectActions();
}

ExercisesWindow::~ExercisesWindow() = default;

almanac::Outcome<exercises::ExerciseSetRequest> ExercisesWindow::readRequest() const
{
    using Result = almanac::Outcome<exercises::ExerciseSetRequest>;
    exercises::ExerciseSetRequest r;
    r.count = ui.exercisesCount->value();
    bool ok = false;
    const QString seed = ui.exercisesSeed->text().trimmed();
    r.seed = seed.toULongLong(&ok);
    if (!ok || seed.startsWith(QLatin1Char('+')))
        return Result::refused(tr("The seed must be a whole number, such as 2027").toStdString());
    // Box k stands for entry k of exerciseKindNames, so the boxes must be made in that order. The
    // kinds join in table order, so the same ticks give an equal list for sameRequest().
    for (std::size_t k = 0; k < exerciseKindCount; ++k)
        if (ui.exercisesKind[k]->isChecked())
            r.kinds.push_back(exercises::exerciseKindNames[k].kind);
    if (r.kinds.empty())
        return Result::refused(tr("Tick at least one kind of sight").toStdString());
    const struct {
        QLineEdit* box;
        almanac::CivilDate exercises::ExerciseSetRequest::*date;
        const char* what;
    } dates[] = {{ui.exercisesFrom, &exercises::ExerciseSetRequest::from, QT_TR_NOOP("From")},
                 {ui.exercisesTo, &exercises::ExerciseSetRequest::to, QT_TR_NOOP("To")}};
    for (const auto& d : dates) {
        const auto date = almanac::parseDate(d.box->text().trimmed().toStdString());
        if (!date)
            return Result::refused(tr("%1: %2").arg(tr(d.what), QString::fromStdString(date.error)).toStdString());
        r.*d.date = *date;
    }
    return Result::ok(r);
}

void ExercisesWindow::showMessage(const QString& text) { ui.exercisesMessage->setText(text); }

// True means st holds a set for the fields as they now are. An unreadable field leaves the earlier
// set and list in place; a failed draw leaves both empty.
bool ExercisesWindow::drawSet()
{
    const auto request = readRequest();
    if (!request) {
        showMessage(QString::fromStdString(request.error));
        return false;
    }
    // The list and its selection stay as they are, and printing after an export costs no second
    // draw.
    if (st.drawnFor && sameRequest(*st.drawnFor, *request))
        return true;
    st = ExercisesState{};
    ui.exercisesList->clear();
    // A set of hundreds takes a few seconds to draw.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on each of the returns below, the failed ones included.
    const struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;
    const auto& catalogue = shippedStarCatalogue();
    if (!catalogue) {
        showMessage(QString::fromStdString(catalogue.error));
        return false;
    }
    auto set = exercises::drawExercises(*request, *catalogue);
    if (!set) {
        showMessage(QString::fromStdString(set.error));
        return false;
    }
    auto blocks = exercises::exerciseBlocks(*set, *catalogue);
    if (!blocks) {
        showMessage(QString::fromStdString(blocks.error));
        return false;
    }
    // Set once both steps have succeeded, so after a failure the same fields are drawn afresh
    // rather than taken as done.
    st.drawnFor = *request;
    st.set = *std::move(set);
    st.blocks = *std::move(blocks);
    for (const exercises::Exercise& e : st.set)
        ui.exercisesList->addItem(listLine(e, *catalogue));
    ui.exercisesList->setCurrentRow(0);
    showMessage(tr("%n exercise(s) drawn from seed %1", nullptr, int(st.set.size())).arg(request->seed));
    return true;
}

void ExercisesWindow::exercisesDrawClick() { drawSet(); }

// Shared by printer and preview, which differ in the surface and in how newPage starts a page;
// false when there is nothing to print.
bool ExercisesWindow::printSet(platform::DrawingSurface& page, const std::function<bool()>& newPage) const
{
    if (st.blocks.empty())
        return false;
    printParts(page, exerciseParts(st.blocks), newPage);
    return true;
}

// Made at the first use and kept, so the copies dialog and the pages after it share one printer
// object.
platform::PrintTarget& ExercisesWindow::printTarget()
{
    // As the other windows print: the dialog offers a file, for machines without a printer.
    if (!printTarget_)
        printTarget_ = platform::systemPrinter({}, platform::PrintToFile::Offered);
    return *printTarget_;
}

void ExercisesWindow::exercisesPrintClick()
{
    if (!drawSet()) {
        hooks_.beep();
        return;
    }
    const std::optional<int> copies = printTarget().askCopies(this);
    if (!copies)
        return;
    // A copy is a document of its own; the first that fails ends the run, and the remaining copies
    // are not tried.
    for (int copy = 1; copy <= *copies; ++copy) {
        if (!printOneDocument(
                printTarget(), [this](const QString& text) { hooks_.message(this, text); },
                [this](platform::DrawingSurface& page) { printSet(page, [this] { return printTarget().newPage(); }); }))
            return;
    }
}

void ExercisesWindow::exercisesPreviewClick()
{
    if (!drawSet()) {
        hooks_.beep();
        return;
    }
    // The last function lets the preview print: it goes through drawSet() again, which returns at
    // once while the fields are unchanged.
    platform::showPrintPreview(
        this, tr("Print Preview"),
        [this](platform::PrinterPage& page) {
            printSet(page, [&page] { return page.newPage(); });
            page.endDoc();
        },
        [this] { exercisesPrintClick(); });
}

void ExercisesWindow::exercisesExportClick()
{
    if (!drawSet()) {
        hooks_.beep();
        return;
    }
    const QString filter = tr("PDF Files|*.pdf");
    const platform::SaveChoice choice = saveDialog_ ? saveDialog_(this)
                                                    : platform::showSaveDialog(this, tr("Export Exercises"), filter,
                                                                               QStringLiteral(".pdf"));
    if (choice.cancelled)
        return;
    // The writer would take .txt as well, but this button offers PDF alone. A name with an unknown
    // suffix gives an empty kind, which also compares unequal to Pdf.
    if (exerciseFileKind(choice.fileName) != ExerciseFileKind::Pdf) {
        hooks_.message(this, tr("\"%1\" is not a name ending in .pdf.").arg(choice.fileName));
        return;
    }
    const platform::WriteResult wrote = writeExerciseFile(choice.fileName, st.blocks);
    if (!wrote) {
        hooks_.message(this, tr("Cannot write \"%1\": %2. The file there was left as it was.")
                                 .arg(choice.fileName, wrote.error));
        return;
    }
    showMessage(tr("Written to %1").arg(choice.fileName));
}

void ExercisesWindow::exercisesTakeClick()
{
    const int row = ui.exercisesList->currentRow();
    // currentRow() is -1 when no row is current. Rows are added in the order of st.set, so the row
    // is the index: row 2 is the third exercise.
    if (!st.drawnFor || row < 0 || std::size_t(row) >= st.set.size()) {
        hooks_.beep();
        return;
    }
    emit exerciseChosen(st.set[std::size_t(row)]);
}

} // namespace orlinde
