// SPDX-License-Identifier: GPL-3.0-or-later
// The Exercises window's controls, their names, tooltips and accessible names, and its
// actions: Print, its preview, Close (Esc, Ctrl+W), the guide at its section and About.
#include "orlinde/exerciseswindow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include "orlinde/guide.h"
#include "suite/aboutbox.h"
#include "suite/accessiblenames.h"
#include "suite/actionmenu.h"
#include "suite/standardkeys.h"
#include "suite/tooltips.h"
#include "suite/windowactions.h"

namespace orlinde {

namespace {

// Builds the window's fields, kind boxes, buttons and list, and ties them to their handlers. Each
// control is made with an object name and kept in ui, where the handlers find it; the same name
// leads to its accessible name in the table below. buildControls must run before connectActions,
// since the pointers in ui are null until then. A button and a shortcut for the same task call the
// same member function, so there is one path for either.
constexpr int startCount = 10;
// Kept as text because it goes into a line edit; a fixed seed means that a newly opened window
// with untouched fields asks for the same set each time.
constexpr char startSeed[] = "2027";

// What each kind's box says.
const char* const kindCaptions[exerciseKindCount] = {
    QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Sun"),   QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Star"),
    QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Moon"),  QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Planet"),
    QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Noon"),  QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Polaris"),
    QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Fix (three stars)"),
};

// Keys are object names, so renaming a control in buildControls means changing its row here. The
// seven kind boxes share one row, whose key is the common beginning of exercisesKind_0 to
// exercisesKind_6 and whose text has a place, %1, for what tells them apart. The macro only marks
// the texts for translation; the lookup comes later, under the context given to
// setAccessibleNames.
const suite::AccessibleNameRow nameRows[] = {
    {"exercisesCount", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Number of exercises")},
    {"exercisesSeed", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Seed")},
    {"exercisesKind_", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Kind of sight %1")},
    {"exercisesFrom", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "First date")},
    {"exercisesTo", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Last date")},
    {"exercisesMessage", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "The set drawn")},
    {"exercisesDraw", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Draw")},
    {"exercisesPreview", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Preview")},
    {"exercisesPrint", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Print")},
    {"exercisesExport", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Export PDF")},
    {"exercisesList", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Exercises of the set")},
    {"exercisesTake", QT_TRANSLATE_NOOP("orlinde::ExercisesWindow", "Take this one")},
};

// Makes a control of any widget class that takes a parent, and names it at once so that none is
// left out of the lookup by name.
template <class Control>
Control* named(QWidget* parent, const QString& name)
{
    auto* c = new Control(parent);   // owned by the window through its layout
    c->setObjectName(name);
    return c;
}

// The caption and tip must come already translated: this is a free function, without the window's
// tr. The name is plain Latin-1 and is not translated.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* b = named<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(caption);
    suite::setToolTip(b, tip);
    return b;
}

} // namespace

// Fills the fields before anything is connected, then nests the layouts from the inside out.
void ExercisesWindow::buildControls()
{
    setObjectName(QStringLiteral("Exercises"));
    setWindowTitle(tr("Exercises"));

    ui.exercisesCount = named<QSpinBox>(this, QStringLiteral("exercisesCount"));
    // The range goes first because setValue clamps to the range in force. The minimum of 1 keeps
    // an empty set from being asked for here.
    ui.exercisesCount->setRange(1, exercises::mostExercises);
    ui.exercisesCount->setValue(startCount);
    suite::setToolTip(ui.exercisesCount, tr("How many exercises the set holds (a fix counts as one)"));
    ui.exercisesSeed = named<QLineEdit>(this, QStringLiteral("exercisesSeed"));
    // The seed and the dates are free text with no validator, so they can hold anything; whether
    // they read is found out only when a request is made from them.
    ui.exercisesSeed->setText(QString::fromLatin1(startSeed));
    suite::setToolTip(ui.exercisesSeed, tr("A whole number that draws the set: the same seed gives the same set"));
    ui.exercisesFrom = named<QLineEdit>(this, QStringLiteral("exercisesFrom"));
    ui.exercisesFrom->setText(QString::fromStdString(almanac::formatDate(exercises::defaultFirstDate)));
    suite::setToolTip(ui.exercisesFrom, tr("The first day of the sights, YYYY-MM-DD"));
    ui.exercisesTo = named<QLineEdit>(this, QStringLiteral("exercisesTo"));
    ui.exercisesTo->setText(QString::fromStdString(almanac::formatDate(exercises::defaultLastDate)));
    suite::setToolTip(ui.exercisesTo, tr("The last day of the sights, YYYY-MM-DD"));

    auto* kinds = new QGridLayout;
    // The index k is at once the box's number in its name, its caption's row and its slot in
    // ui.exercisesKind, so all three must keep the order of exercises::exerciseKindNames.
    for (std::size_t k = 0; k < exerciseKindCount; ++k) {
        QCheckBox* box = named<QCheckBox>(this, QStringLiteral("exercisesKind_%1").arg(k));
        box->setText(tr(kindCaptions[k]));
        box->setChecked(true);
        suite::setToolTip(box, tr("Sights of this kind in the set, in turn with the others ticked"));
        ui.exercisesKind[k] = box;
        // Four boxes to a row: kinds 0 to 3 fill row 0, and kind 6 lands at row 1, column 2.
        kinds->addWidget(box, int(k / 4), int(k % 4));
    }

    auto* form = new QFormLayout;
    form->addRow(tr("Exercises:"), ui.exercisesCount);
    form->addRow(tr("Seed:"), ui.exercisesSeed);
    form->addRow(tr("Kinds:"), kinds);
    form->addRow(tr("From:"), ui.exercisesFrom);
    form->addRow(tr("To:"), ui.exercisesTo);

    ui.exercisesDraw = button(this, "exercisesDraw", tr("Draw"), tr("Draw the set and list its exercises"));
    ui.exercisesPreview =
        button(this, "exercisesPreview", tr("Preview"), tr("The class's pages and the answer key in a preview"));
    ui.exercisesPrint = button(this, "exercisesPrint", tr("Print\u2026"), tr("Print the class's pages and the answer key"));
    ui.exercisesExport =
        button(this, "exercisesExport", tr("Export PDF\u2026"), tr("Save the class's pages and the answer key as a PDF file"));
    auto* classButtons = new QHBoxLayout;
    for (QPushButton* b : {ui.exercisesDraw, ui.exercisesPreview, ui.exercisesPrint, ui.exercisesExport})
        classButtons->addWidget(b);

    ui.exercisesMessage = named<QLabel>(this, QStringLiteral("exercisesMessage"));
    ui.exercisesMessage->setWordWrap(true);
    ui.exercisesList = named<QListWidget>(this, QStringLiteral("exercisesList"));
    suite::setToolTip(ui.exercisesList, tr("The set's exercises: pick one for a student to work"));
    ui.exercisesTake = button(this, "exercisesTake", tr("Take This One"),
                              tr("Open the exercise picked for a student to work in the Sight window"));

    // Giving the window as parent installs this as its layout; the form and the button row, made
    // without a parent, are taken over when added.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(classButtons);
    layout->addWidget(ui.exercisesMessage);
    // The list alone has a stretch factor, so it takes the spare height when the window grows.
    layout->addWidget(ui.exercisesList, 1);
    layout->addWidget(ui.exercisesTake, 0, Qt::AlignRight);

    // Comes last, when every control the rows name exists.
    suite::setAccessibleNames(this, "orlinde::ExercisesWindow", nameRows);
}

// No field is connected here: editing one draws nothing by itself, and the list keeps its rows
// until a button or action runs.
void ExercisesWindow::connectActions()
{
    connect(ui.exercisesDraw, &QPushButton::clicked, this, &ExercisesWindow::exercisesDrawClick);
    connect(ui.exercisesPreview, &QPushButton::clicked, this, &ExercisesWindow::exercisesPreviewClick);
    connect(ui.exercisesPrint, &QPushButton::clicked, this, &ExercisesWindow::exercisesPrintClick);
    connect(ui.exercisesExport, &QPushButton::clicked, this, &ExercisesWindow::exercisesExportClick);
    connect(ui.exercisesTake, &QPushButton::clicked, this, &ExercisesWindow::exercisesTakeClick);
    // The signal's item is dropped, as the slot takes no argument; a double click thus does the
    // same as the Take This One button.
    connect(ui.exercisesList, &QListWidget::itemDoubleClicked, this, &ExercisesWindow::exercisesTakeClick);

    // Static, so the rows outlive this call and are shared by every window of the class. Their
    // texts are marked under the context suite::WindowActions, not this window's, and a shortcut
    // field may hold several keys parted by a semicolon.
    static const suite::WindowActionRow<ExercisesWindow> rows[] = {
        {"actionPrint", QT_TRANSLATE_NOOP("suite::WindowActions", "Print\u2026"), "Ctrl+P", QT_TRANSLATE_NOOP("suite::WindowActions", "Print the class's pages and the answer key"),
         &ExercisesWindow::exercisesPrintClick},
        {"actionPrintPreview", QT_TRANSLATE_NOOP("suite::WindowActions", "Print Preview"), "Ctrl+Shift+P", QT_TRANSLATE_NOOP("suite::WindowActions", "The class's pages and the answer key in a preview"),
         &ExercisesWindow::exercisesPreviewClick},
        {"actionClose", QT_TRANSLATE_NOOP("suite::WindowActions", "Close"), "Esc; Ctrl+W", QT_TRANSLATE_NOOP("suite::WindowActions", "Close the window"), &ExercisesWindow::closeWindow},
    };
    suite::addWindowActions<ExercisesWindow>(*this, rows);
    // Ctrl+Q is the diagram window's Quit, from here as from any window of the program.
    suite::addQuitAction(*this);
    addGuideAction(*this, QStringLiteral("exercises"));
    suite::addAboutAction(this);
    // Follows the calls that add actions, so the window's own, Quit, the guide and About are all
    // in place by then.
    suite::installActionMenu(this);
}

// QWidget::close returns a bool; this gives the action table a void member of this class, like its
// other handlers.
void ExercisesWindow::closeWindow() { close(); }

} // namespace orlinde
