// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram window: the navigational triangle on the plane of the observer's
// meridian, and the fields that set latitude, declination and meridian angle on one
// side and azimuth and altitude on the other. The program does not compute one set
// from the other; every change of an input ends in redrawDiagram().
//
// Coordinates in `pic` are twips; angles are degrees held as 32-bit floats. The values
// the figures are drawn from are the window's inputs (orlinde/diagraminputs.h), which
// its fields edit; a change of the inputs made elsewhere (the Sight window) is shown in
// the fields, whose handlers then run as if it had been typed, and drawn once more.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QWidget>
#include "orlinde/anglepairs.h"
#include "orlinde/diagraminputs.h"
#include "orlinde/displaymodes.h"
#include "orlinde/exportformat.h"
#include "orlinde/form1state.h"
#include "orlinde/print/printinputs.h"
#include "platform/printtarget.h"
#include "suite/formzoom.h"
#include "suite/windowhooks.h"
#include "sphere/meridianfigures.h"
#include "sphere/timefigures.h"
#include "platform/controls/controlarray.h"

class QAction;

namespace platform {
class Button;
class CheckBox;
class ComboBox;
class Frame;
class Label;
class LineControl;
class PictureBox;
class ScrollBar;
class TextBox;
}

namespace orlinde {

class AlmanacPages;
class PlannerWindow;
class ExercisesWindow;
class SightWindow;

// The controls of the window, owned by their Qt parents. The members are named for their
// roles; each control's objectName is its designed name (quitButton is "Command5",
// tLabel "Label4", guideLine "Line1"), as orlinde/form1layout.cpp lists them.
struct Form1Controls {
    platform::CheckBox* drawEllipse = nullptr;
    platform::Button* quitButton = nullptr;
    platform::Button* formButton = nullptr;
    platform::Button* printButton = nullptr;
    platform::Button* display = nullptr;
    platform::Button* sightButton = nullptr;   // "Sight…", in the strip below `display`
    QAction* actionSight = nullptr;            // Ctrl+R, as the button
    QAction* actionAlmanacPages = nullptr;     // Ctrl+Shift+T
    QAction* actionPlanner = nullptr;          // Ctrl+L
    // The window's other commands, listed by its context menu.
    QAction* actionExport = nullptr;           // Ctrl+E
    QAction* actionPrint = nullptr;            // Ctrl+P, as Print
    QAction* actionForm = nullptr;             // as Form
    QAction* actionPrintPreview = nullptr;     // Ctrl+Shift+P
    QAction* actionGuide = nullptr;            // F1
    QAction* actionAbout = nullptr;
    QAction* actionDisplayMode = nullptr;      // Ctrl+D, as `display`
    QAction* actionExercises = nullptr;        // Ctrl+Shift+X, the Exercises window

    platform::Frame* positionFrame = nullptr;
    platform::ComboBox* body = nullptr;
    platform::Label* bodyLabel = nullptr;
    platform::Label* utLabel = nullptr;
    platform::TextBox* UT = nullptr;
    platform::Label* shaLabel = nullptr;
    platform::TextBox* SHA = nullptr;
    platform::Label* latLabel = nullptr;
    platform::TextBox* Lat = nullptr;
    platform::ScrollBar* latScroll = nullptr;
    platform::Label* lonLabel = nullptr;
    platform::TextBox* lon = nullptr;
    platform::ScrollBar* lonScroll = nullptr;

    platform::Frame* equatorFrame = nullptr;
    platform::Label* tLabel = nullptr;
    platform::TextBox* t = nullptr;
    platform::ScrollBar* tscroll = nullptr;
    platform::Label* decLabel = nullptr;
    platform::TextBox* Dec = nullptr;
    platform::ScrollBar* decScroll = nullptr;
    platform::CheckBox* LHA = nullptr;
    platform::CheckBox* hideEquator = nullptr;
    platform::CheckBox* drawVertConstruct = nullptr;   // "Hour Circle Construct"

    platform::Frame* horizonFrame = nullptr;
    platform::Label* znLabel = nullptr;
    platform::TextBox* Z = nullptr;
    platform::ScrollBar* zscroll = nullptr;
    platform::Label* hoLabel = nullptr;
    platform::TextBox* Ho = nullptr;
    platform::ScrollBar* HScroll = nullptr;
    platform::CheckBox* hideHorizon = nullptr;
    platform::Label* distance = nullptr;
    platform::CheckBox* drawHrConstruct = nullptr;     // "Vert Circle Construct"

    platform::PictureBox* pic = nullptr;
    platform::ControlArray<platform::PictureBox> symbol{QStringLiteral("symbol")};
    platform::Label* lblTheta = nullptr;
    platform::LineControl* guideLine = nullptr;
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    // At the zoom the settings kept, or (for a screenshot or an export) at 100 %.
    explicit Form1(QWidget* parent = nullptr, suite::StartZoom start = suite::StartZoom::Kept);
    ~Form1() override;

    const Form1Controls& controls() const { return ui; }
    DiagramInputs& inputs() { return inputs_; }
    const DiagramInputs& inputs() const { return inputs_; }
    Form1State& state() { return st; }
    const Form1State& state() const { return st; }

    // ---- routines -------------------------------------------------------------
    // The whole diagram again from the inputs. What is drawn is shown when the event
    // loop comes back (the picture box posts one update for it).
    void redrawDiagram();
    void drawDiagramOn(platform::DrawingSurface& s);
    void drawTimeDiagram(platform::DrawingSurface& s);
    void drawFrame(platform::DrawingSurface& s);
    void drawEquatorAndPoles(platform::DrawingSurface& s, float lat);
    void drawParallel(platform::DrawingSurface& s, float p, float q);
    void drawVerticalCircle(platform::DrawingSurface& s, float zn);
    void drawHourCircle(platform::DrawingSurface& s, float lhaW, float lat);

    // The body text names a star (or nothing, or anything typed).
    bool isStar() const { return inputs_.isStar(); }
    // The westward hour angle that `t` stands for, in either state of the LHA box.
    float westwardHourAngle() const { return inputs_.westHourAngle(); }
    // The meridian angle that `t` stands for, west positive, in either state.
    float meridianAngleWest() const { return inputs_.time().tW; }
    sphere::DiagramCircle diagramCircle() const;
    // The hidden symbol boxes, whose pixels the symbols are copied from.
    sphere::SymbolSource symbolBoxes() const;

    // ---- printing ---------------------------------------------------------------
    // The printer dialog, then one document per copy; Cancel prints nothing. A page
    // the printer cannot begin or end is reported once and ends the job.
    void printDiagram();
    // One blank work sheet, without a dialog, by the same failure rule.
    void printBlankForm();
    // The diagram page in Qt's print preview, from which it can also be printed.
    void printPreview();
    // Writes the printed page (.pdf) or the diagram as shown (.png, .svg), the format
    // by the name's extension, or the blank work sheet (.pdf only); the message of what
    // failed, or none.
    std::optional<QString> exportDiagram(const QString& fileName, ExportContent content = ExportContent::Diagram);
    // The file dialog, then the export (Ctrl+E).
    void exportWithDialog();
    // The inputs of a printed page as they stand now.
    PrintInputs printInputs() const;

    // ---- event handlers -----------------------------------------------------------
    // Change of a pair's text box: the bar follows under the pair's guard flag; an
    // unmapped value leaves it alone. The text handler itself does not redraw.
    void pairTextChange(const AnglePair& pair);
    // Change of a pair's bar: rewrites the text unless the text is moving the bar,
    // then redraws (and refreshes where the pair says so).
    void pairBarChange(const AnglePair& pair);
    void lhaClick();
    // A check box of the figures: the inputs take it, then a redraw.
    void checkClick(platform::CheckBox* Form1Controls::*box, InputCheck check);
    // The next display mode: caption, window title, labels and distance, then a redraw.
    void displayClick();
    void bodyChange();
    void quitClick();
    // The mouse on `pic`: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt;
    // x, y in twips.
    void picMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void picMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void picMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    // Reads the angle the guide line from (x1, y1) to (x2, y2) marks into lblTheta: an
    // azimuth for no button or the left one, else a meridian angle; with a modifier key
    // held, writes it into Z or t.
    void trackPointer(float x1, float y1, float x2, float y2, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers);

    // ---- the Sight window (orlinde/sightwindow.h) -----------------------------------
    // Shows the window, made on first use, and brings it to the front.
    void openSightWindow();
    SightWindow* sightWindow() const { return sightWindow_.get(); }

    // ---- the Almanac Pages window (orlinde/almanacpages.h) ----------------------------
    // Shows the window, made on first use, and brings it to the front.
    void openAlmanacPages();
    AlmanacPages* almanacPages() const { return almanacPages_.get(); }
    // ---- the planner (orlinde/plannerwindow.h) --------------------------------------
    // Shows the planner, made on first use from the inputs' Lat and Lon, and brings it to
    // the front.
    void openPlanner();
    PlannerWindow* plannerWindow() const { return plannerWindow_.get(); }
    // ---- the Exercises window (orlinde/exerciseswindow.h) ---------------------------
    // Shows the window, made on first use, and brings it to the front.
    void openExercisesWindow();
    ExercisesWindow* exercisesWindow() const { return exercisesWindow_.get(); }

    // ---- zoom (orlinde/form1zoom.cpp) ------------------------------------------------
    // The window's zoom; the diagram is drawn again at each step, in its own twips.
    suite::FormZoom* zoom() const { return zoom_; }

    // ---- hooks for tests and the benchmark ---------------------------------------------
    int redrawCount() const { return redraws; }
    // What Quit does and how messages are shown; the platform's own unless replaced.
    suite::WindowHooks& hooks() { return hooks_; }
    // Where Print and Form send their documents; the system printer unless set.
    void setPrintTarget(std::unique_ptr<platform::PrintTarget> target) { printTarget_ = std::move(target); }

protected:
    // The Sight window and the guide close with this window, so that the program ends.
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    // Tab follows the reading order of the window.
    void setTabOrder();
    void connectEvents();
    void connectSight();
    // The commands as actions (orlinde/form1actions.cpp) and the menu that lists them.
    void connectActions();
    // The zoom's actions and the redraw at each step, between the guide and About.
    void connectZoom();
    // pic's pixels per unit changed, by the zoom or the screen's ratio: the diagram
    // afresh at the new resolution.
    void pictureScaleChange();
    // What each control is (orlinde/form1tooltips.cpp), after the actions its buttons run.
    void setToolTips();
    void load();
    // The designed texts and check boxes into the inputs, before any event is connected.
    void takeDesignedInputs();
    // The inputs changed: each field, check box and the mode that no longer shows them
    // is set (its handler runs as for the user's edit); when one was, a redraw follows,
    // since a text that moves no bar draws nothing of its own.
    void showInputs();
    // The caption of `display`, the window title, the labels and the distance of the mode.
    void showDisplayMode();
    bool lhaChecked() const { return inputs_.lhaMode(); }
    // "DLo" in the great-circle mode; otherwise "LHA" while the LHA box is ticked, else "t".
    void updateTLabel();

    // Draws one document with `paint` on the print target and ends it; false, after a
    // message naming the failure, when the page could not be begun or ended.
    bool printDocument(const std::function<void(platform::DrawingSurface&)>& paint);
    platform::PrintTarget& printTarget();
    // What the diagram routines draw on: `pic`, or a file being exported.

    Form1Controls ui;
    DiagramInputs inputs_;
    std::unique_ptr<platform::PrintTarget> printTarget_;
    Form1State st;
    int redraws = 0;
    // True while load() sets the start values: each one would redraw a diagram that is
    // not yet placed, and load() draws it once when they are all in.
    bool holdRedraws_ = false;
    suite::WindowHooks hooks_{tr(displayModes[0].title)};
    suite::StartZoom startZoom_;
    suite::FormZoom* zoom_ = nullptr;   // owned by the form
    double drawnRatio_ = 1.0;           // pic's pixel ratio at the last pictureScaleChange()
    // A window of its own, yet gone before this window's inputs, which it reads.
    std::unique_ptr<SightWindow> sightWindow_;
    std::unique_ptr<AlmanacPages> almanacPages_;
    std::unique_ptr<PlannerWindow> plannerWindow_;
    std::unique_ptr<ExercisesWindow> exercisesWindow_;
};

} // namespace orlinde
