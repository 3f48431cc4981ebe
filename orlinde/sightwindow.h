// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sight window: the sight workbench beside the diagram. It shares the diagram's
// inputs (orlinde/diagraminputs.h) Lat and Lon (the assumed position); its Body and UT
// start as the diagram's and follow them until the navigator sets them here, from when
// they are the sight's own. It adds the date and what the navigator observed, and shows the almanac's figures, each altitude
// correction, Ho, the reduction (LHA, Hc, Zn, the intercept) and, where the diagram's Zn
// and Ho hold values, their differences from the computed Zn and Hc. Everything follows
// every input, its own and the diagram's; a field that does not read shows why beside
// it, and then nothing is computed. It reads no widget of the diagram window.
//
// The height of eye, its unit, the index correction, the temperature and the pressure
// start as the settings kept them (orlinde/sightconditions.h), and each change of them
// that reads is kept at once, so that no way of ending the program loses it; a settings
// file that cannot be written is told once, in a message, until a write succeeds again. The
// window's zoom (suite::FormZoom) is kept too.
//
// Show on Diagram writes the computed triangle, with the sight's body and UT, into the
// diagram's inputs, which the diagram window's boxes then show; Copy LOP puts the line
// of position on the clipboard as varnaby's intercept line; Print prints the worked
// sight form by the diagram's print rules.
//
// The sight is of a kind (orlinde/sightkind.h): an intercept, or a latitude by noon or
// by Polaris. The log (orlinde/sightlog.h) keeps the exercise's sights, shown in
// sightLog: Add puts the fields in as a row, choosing a row puts it back into the fields,
// and while a row is chosen every edit of the fields is an edit of that row; New Sight
// chooses none, so that the fields are the next sight's. Copy All LOPs copies every
// row's line in UT order; Print Log prints the log as one worked form. The log works
// its rows by the computed method, whichever method the fields are worked by.
//
// To the right, the work-form panel (orlinde/sightmethodpanel.h): the method, the
// tables' steps, and Check my work.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QStringList>
#include <QTime>
#include <QCoreApplication>
#include <QWidget>
#include "almanac/sight.h"
#include "platform/printtarget.h"
#include "suite/formzoom.h"
#include "orlinde/sightconditions.h"
#include "orlinde/sightkind.h"
#include "orlinde/sightlog.h"
#include "orlinde/sightmethodpanel.h"
#include "orlinde/sightreading.h"
#include "suite/windowhooks.h"

namespace platform {
class Button;
class ComboBox;
class DrawingSurface;
class Label;
class ListView;
class TextBox;
}

namespace orlinde {

class DiagramInputs;
struct SheetBlock;

struct SightControls {
    platform::Label* sightAssumed = nullptr;      // the shared fields as they stand
    platform::Label* sightPrompt = nullptr;       // while the Body or UT is not entered yet
    platform::TextBox* sightDate = nullptr;
    platform::TextBox* sightHs = nullptr;
    platform::TextBox* sightIc = nullptr;
    platform::TextBox* sightHeight = nullptr;
    platform::ComboBox* sightHeightUnit = nullptr; // "m", "ft"
    platform::ComboBox* sightLimb = nullptr;       // "Lower", "Upper", "Centre"
    platform::TextBox* sightTemp = nullptr;
    platform::TextBox* sightPressure = nullptr;
    // Beside each field, in the order of SightField: why it does not read.
    std::array<platform::Label*, sightFieldCount> errors{};

    platform::Label* sightGha = nullptr;
    platform::Label* sightDec = nullptr;
    platform::Label* sightSha = nullptr;
    platform::Label* sightLha = nullptr;
    platform::Label* sightCorrections = nullptr;   // one line a step
    platform::Label* sightHo = nullptr;
    platform::Label* sightHc = nullptr;
    platform::Label* sightZn = nullptr;
    platform::Label* sightIntercept = nullptr;
    platform::Label* sightZnDiff = nullptr;
    platform::Label* sightHoDiff = nullptr;
    platform::Label* sightGhaAries = nullptr;     // stars
    platform::Label* sightHp = nullptr;           // Moon, Venus, Mars
    platform::Label* sightHoNote = nullptr;       // when the rounded steps do not add to Ho
    platform::Label* sightCopied = nullptr;       // what Copy LOP copied, or why not

    platform::Button* sightFill = nullptr;
    platform::Button* sightCopyLop = nullptr;
    platform::Button* sightPrint = nullptr;

    // The sight's own body (the diagram's 63 names and Polaris, or typed) and UT, its
    // kind ("Intercept", "Noon", "Polaris") and the latitude of a noon or Polaris sight.
    platform::ComboBox* sightBody = nullptr;
    platform::TextBox* sightUt = nullptr;
    platform::ComboBox* sightKind = nullptr;
    platform::Label* sightLatitude = nullptr;
    // The log and its buttons.
    platform::ListView* sightLog = nullptr;
    platform::Button* sightAdd = nullptr;
    platform::Button* sightRemove = nullptr;
    platform::Button* sightCopyAll = nullptr;
    platform::Button* sightPrintLog = nullptr;
};

// The sight as last read and worked (texts, reading, kind, latitude).
struct SightState : KindSight {
};

class SightWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `form`, whose fields it shares.
    // A window of its own, owned by `owner` (the diagram window), on the diagram's inputs,
    // which it reads and Show on Diagram writes.
    SightWindow(DiagramInputs& inputs, QWidget* owner);
    ~SightWindow() override;

    const SightControls& controls() const { return ui; }
    const SightState& state() const { return st; }
    suite::FormZoom* zoom() const { return zoom_; }

    // ---- routines -------------------------------------------------------------
    // Reads every input again and rewrites every read-out.
    void updateSight();
    // Show on Diagram: the meridian mode, then Dec, t (or LHA), SHA, Zn and Hc into the
    // diagram's inputs, as one change; a beep while an input does not read.
    void sightFillClick();
    // Copy LOP: the line of position on the clipboard, and a line saying what was copied
    // (the line, the body and UT); without one to copy, a beep and a line saying why, and
    // the clipboard is emptied of any line copied before.
    void sightCopyLopClick();
    // Print: the printer dialog, then one worked sight form per copy; Cancel prints
    // nothing, a page that cannot be begun or ended is reported once. A beep while an
    // input does not read.
    void sightPrintClick();
    // The form in the print preview (Ctrl+Shift+P).
    void printPreview();
    // One worked sight form on `page`, without its EndDoc; false when there is no
    // worked sight to print.
    bool printForm(platform::DrawingSurface& page) const;

    // ---- the log ------------------------------------------------------------------
    // The sight in the fields as a new row; afterwards no row is chosen.
    void sightAddClick();
    // The chosen row out of the log; a beep when none is chosen.
    void sightRemoveClick();
    // No row chosen: the fields stay, as the next sight's.
    void sightNewClick();
    // Every row's line of position on the clipboard, one a line in UT order; the rows
    // that make none are left out, and the note under the fields names them.
    void copyAllLopsClick();
    // The log as one worked form: the printer dialog, then the form per copy; a beep
    // when the log is empty.
    void printLogClick();
    void printLogPreview();
    // The log's form on `page`, without its EndDoc; false when the log is empty.
    bool printLogForm(platform::DrawingSurface& page) const;
    // The planner's start of a sight: the body, date and UT into the fields (an
    // intercept sight, unless the body is Polaris) and a row for it in the log.
    void startSight(const QString& body, const QDate& date, const QTime& ut);

    // ---- the Hs of the log's sights, one after another (orlinde/sightwindowflow.cpp) ---
    // The planner's sights, a row each in the order given (each as startSight); then the
    // first of the new rows without an Hs is chosen and the Hs field has the focus.
    void startSights(const QStringList& bodies, const QDate& date, const QTime& ut);
    // Enter in the Hs field while a row is chosen (the fields edit that row, so its Hs is
    // in already): the next row without an Hs is chosen, its Hs focused; after the last
    // the focus goes to Copy All LOPs. While the Hs does not read: a beep and, for an empty
    // Hs, a line beside it saying so. With no row chosen Enter does nothing.
    void hsEnterPressed();
    const SightLog& log() const { return *log_; }

    // ---- the method and the student's check (orlinde/sightmethodpanel.h) -----------
    const SightMethodControls& methodControls() const { return mui; }
    const SightMethodState& methodState() const { return mst; }
    // A method chosen: the sight worked again by it; "Computed" ends the check.
    void sightMethodClick();
    // Check my work on or off: on, the method is "Tables" and the boxes start empty.
    void sightCheckClick();
    // The figure of the wrong box last left, in its mark.
    void sightShowClick();
    // An exercise to work in check mode: its situation into the fields (the DR into the
    // diagram's Lat and Lon), the tables method, the check on with empty boxes.
    void startCheck(const CheckExercise& exercise);

    // ---- hooks for tests ---------------------------------------------------------
    void setPrintTarget(std::unique_ptr<platform::PrintTarget> target) { printTarget_ = std::move(target); }
    // The beep and the message boxes (quit and ask are not used here).
    suite::WindowHooks& hooks() { return hooks_; }

private:
    void buildControls();
    // The band of the Body, UT and kind, and the log with its buttons.
    void buildLogControls();
    // The work-form panel and its events.
    void buildMethodControls();
    void connectMethodEvents();
    // The method's read-outs, the steps or the boxes, after every reading of the sight.
    void showMethod();
    void placeStepBoxes();
    // The boxes marked again from what the student left in them, and the marks shown.
    void markBoxes();
    void showMarks();
    // The student left a step's box, or pressed Enter in it.
    void stepLeft(almanac::StepId id, bool toNext);
    // The line Copy LOP copies by the chosen method.
    std::optional<QString> methodLineOfPosition() const;
    // With "Tables", the tables' steps as the printed form's blocks in place of the
    // computed ones; false with "Computed".
    bool tablesBlocks(std::vector<SheetBlock>& blocks) const;
    void connectEvents();
    // Its buttons' commands, Print's preview, Close (Ctrl+W, Esc), Quit (the diagram
    // window's), the guide at its section, the zoom and About as the window's actions,
    // and their menu.
    void connectActions();
    // Enter in the Hs field.
    void connectFlow();
    // Chooses the first row from `from` on without an Hs and focuses the Hs field; false
    // when every such row has one.
    bool chooseRowWithoutHs(int from);
    // The kept conditions into the fields, before their events are connected.
    void showKeptConditions();
    // Keeps the conditions the fields now read, when they differ from those kept.
    void keepConditions();
    SightTexts readTexts() const;
    // The calm line while the Body or UT is not entered yet, naming where to enter them.
    QString promptText() const;
    void showReading();
    // A star named in the diagram's Body, picked or typed whole in any letter case, brings
    // its SHA into the diagram's SHA as Show on Diagram writes it, so the box
    // never keeps the star before's; nothing while the almanac has no figures for it.
    void fillStarSha();
    // Shows again what fits of each message and of the header, after a zoom.
    void refitCaptions();
    void beep();
    platform::PrintTarget& printTarget();
    // A form printed, or shown in the preview whose Print runs `print`.
    using PageForm = bool (SightWindow::*)(platform::DrawingSurface&) const;
    void printPages(PageForm form);
    void previewPages(PageForm form, void (SightWindow::*print)());

    // The diagram's inputs changed: the sight again, and a star's SHA when the body changed.
    void inputsChange();
    // The diagram's Body and UT into the sight's while they follow the diagram.
    void followDiagram();
    // The user set the Body or UT here: from now on they are the sight's own.
    void bodyEdited();
    void utEdited();
    // A kind chosen: a noon sight is of the Sun, a Polaris sight of Polaris.
    void kindClick();
    // The chosen row into the fields.
    void logClick();
    // The fields as a row of the log (its conditions apart).
    LoggedSight fieldsSight() const;
    // Sets a field's text without its change counting as the navigator's.
    template <typename Box>
    void fillField(Box* box, const QString& text);

    DiagramInputs& inputs_;
    QString lastBody_;   // the inputs' body at the last change
    SightControls ui;
    SightState st;
    SightMethodControls mui;
    SightMethodState mst;
    std::unique_ptr<platform::PrintTarget> printTarget_;
    suite::WindowHooks hooks_{QCoreApplication::translate("orlinde::SightWindow", "Sight")};
    suite::FormZoom* zoom_ = nullptr;          // owned by the window
    ObservingConditions kept_;                 // as last kept (or read at the start)
    bool keepFailed_ = false;                  // the last write failed, and was reported
    QString lastCopiedLop_;                    // the line Copy LOP last put on the clipboard
    SightLog* log_ = nullptr;                  // owned by the window
    bool bodyFollows_ = true;                  // the Body is still the diagram's
    bool utFollows_ = true;                    // the UT is still the diagram's
    int filling_ = 0;                          // inside fillField: not the navigator's edit
};

} // namespace orlinde
