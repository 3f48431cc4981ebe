// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plotting window "Varnaby": the plotting sheet `pic` on the left, on the right
// the mid latitude and longitude, the list of plot items, the entry fields of a
// position, an intercept or a vector, the pointer read-out and Save, Load, Print, Quit.
//
// The plot is a PlotDocument, which `plotList` shows and the sheet (a SheetView) follows at
// each change, whatever has the focus. `pic` is scaled in inches and keeps its drawing
// (AutoRedraw): the sheet is drawn at start-up, on new mid values, at each change of
// the plot, after printing and at a new zoom, never from a paint event.
// At a zoom the sheet has zoom times the pixels per inch; its inches, and so the
// pointer's positions and the printed page, stay as they are.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include "varnaby/form1state.h"
#include "varnaby/plotdocument.h"
#include "varnaby/plotfile.h"
#include "varnaby/plothistory.h"
#include "varnaby/plotitem.h"
#include "varnaby/sheetfigures.h"
#include "platform/controls/controlarray.h"
#include "suite/windowhooks.h"

class QPrinter;

namespace suite {
class FormZoom;
}

namespace platform {
class Button;
class CheckBox;
class DrawingSurface;
class Frame;
class ImageControl;
class Label;
class LineControl;
class ListView;
class PictureBox;
class PopupMenu;
class PrintTarget;
class ShapeControl;
class TextBox;
}

namespace varnaby {

class SheetView;

// The controls of the window, owned by their Qt parents. The members are named for their
// roles; each control's objectName is its designed name (plotList is "List1", clearButton
// "Command1", quitButton "Command2", symbolImages the control array "Image1", rangeLine
// "Line1", the frames "Frame3D1" to "Frame3D6"), as varnaby/form1layout.cpp lists them.
struct Form1Controls {
    platform::PictureBox* pic = nullptr;
    platform::ShapeControl* RefHilite = nullptr;
    platform::Label* lblRefPoint = nullptr;
    platform::LineControl* rangeLine = nullptr;   // from the reference point to the pointer, while Shift is held

    platform::Frame* controlPanel = nullptr;   // right of the sheet, holding the other controls
    platform::Frame* midLatFrame = nullptr;
    platform::ControlArray<platform::TextBox> Lat{QStringLiteral("Lat")};
    platform::Button* latNam = nullptr;
    platform::Frame* midLonFrame = nullptr;
    platform::ControlArray<platform::TextBox> Lon{QStringLiteral("Lon")};
    platform::Button* lonNam = nullptr;
    platform::ListView* plotList = nullptr;   // a view of the plot document
    platform::Button* clearButton = nullptr;
    platform::Button* cDelete = nullptr;
    platform::Button* cRef = nullptr;

    platform::Frame* Position = nullptr;
    platform::Label* posLatLabel = nullptr;   // "L"
    platform::Label* posLonLabel = nullptr;   // "Lo"
    platform::ControlArray<platform::TextBox> posLat{QStringLiteral("posLat")};
    platform::Button* posLatNam = nullptr;
    platform::ControlArray<platform::TextBox> posLon{QStringLiteral("posLon")};
    platform::Button* posLonNam = nullptr;
    platform::Button* symPick = nullptr;
    platform::ControlArray<platform::ImageControl> symbolImages{QStringLiteral("Image1")};   // by PlotSymbol
    platform::ControlArray<platform::Button> plotPosition{QStringLiteral("plotPosition")};

    platform::Frame* plottingFrame = nullptr;
    platform::TextBox* intercept = nullptr;
    platform::Button* intDirection = nullptr;
    platform::TextBox* azimuth = nullptr;
    platform::Button* PlotIntercept = nullptr;
    platform::Button* PlotVector = nullptr;
    platform::Button* cMoveTo = nullptr;

    platform::Frame* cursorFrame = nullptr;
    platform::Label* readout = nullptr;
    platform::Frame* fileFrame = nullptr;
    platform::Button* cSave = nullptr;
    platform::Button* cLoad = nullptr;
    platform::Button* printThePlot = nullptr;
    platform::Button* quitButton = nullptr;
    platform::Button* cTest = nullptr;
    platform::CheckBox* ShowRef = nullptr;
    platform::PopupMenu* mnuSymbol = nullptr;
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    // commandLine: the program's arguments; "TEST" in it, in any case, shows cTest.
    explicit Form1(const QString& commandLine = {}, QWidget* parent = nullptr);
    ~Form1() override;

    const Form1Controls& controls() const { return ui; }
    Form1State& state() { return st; }
    const Form1State& state() const { return st; }

    // ---- the sheet ---------------------------------------------------------------
    void layoutSheet(float s);
    void applyMidLat();
    void applyMidLon();
    void drawSheet();
    void redrawItems();
    // The screen's medium as the window draws its sheet with it (the header line starts
    // at the window's edge).
    SheetMedium screenMedium() const;
    void handlePointer(Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y);
    void rangeAndBearing(double x0, double y0, double x1, double y1);

    // ---- plot items --------------------------------------------------------------
    // The line read and added at the end of the plot, without a step of the history;
    // false when the sheet could not draw it (a line too long for it; it stays listed)
    // or the plot is full (said in a message; nothing added).
    bool addPlotItem(const QString& text);
    void plotPositionEntry();
    void plotLineItem(ItemKind kind);
    void moveToPoint(const QString& lengthText, const QString& dirText, const QString& azText, double lat,
                     double lon);
    void moveToClick();
    void deleteItem();
    void clearItems();
    void takeBackItem();
    void setReferenceFromItem(const QString& text);
    void chooseSymbol(PlotSymbol symbol);
    // The plot's lines, first to last.
    QStringList items() const;
    PlotDocument& document() { return *document_; }
    const PlotDocument& document() const { return *document_; }

    // ---- file, printing, self-test, export -----------------------------------------
    // True when the plot was written; false when cancelled or refused (said in a message).
    bool savePlot();
    // The plot as Save writes it.
    PlotFile currentPlot() const;
    // Items on the sheet, and the current step of the history not the one last saved or
    // loaded. What the self-test plots does not count.
    bool hasUnsavedWork() const;
    void loadPlot();
    // Reads a plot file; refused (with its message) it changes nothing.
    bool loadPlotFile(const QString& path);
    void printPlot();
    // The print job after the printer dialog: fitting (with the OK/Cancel question
    // when askToRescale), one document per copy, the screen restored. Returns the
    // documents sent.
    int printCopies(platform::PrintTarget& target, int copies, bool askToRescale = true);
    // begun, when given, tells whether the page's document could be begun; the items
    // are drawn only then.
    void printSheet(platform::DrawingSurface& page, const std::function<bool()>& begun = {});
    void printPreview();
    // The page as printed, to PDF or PNG by the file's extension, fitted without
    // asking. Empty on success, else what went wrong.
    QString exportSheet(const QString& path);
    void exportClick();
    void selfTestStep();

    // ---- the window's actions (QActions with shortcuts; no buttons) ------------------
    // Save, as the Save button runs it.
    void saveClick();
    // Fix from the lines of position, plotted with the Fix symbol as the Plot button
    // plots the entry; a refusal says why in a message and changes nothing.
    void fixClick();
    // The selected intercept line advanced by the run in the Plotting fields, as a new
    // line, for a running fix; a beep when there is none or the run is not valid.
    void advanceClick();
    // The selected line, or every line when none is selected, to the clipboard.
    void copyClick();
    // The clipboard's well-formed item lines added, the sheet drawn once, the others named.
    void pasteClick();
    // The plot one step back or forward; a beep when there is none.
    void undoClick();
    void redoClick();
    const PlotHistory& history() const { return history_; }

    // ---- the desktop shell ------------------------------------------------------------
    // The window's zoom (actionZoomIn, actionZoomOut, actionZoomReset, and resizing); at
    // each step the sheet and the symbol pictures are drawn afresh at their new size.
    suite::FormZoom* zoom() const { return zoom_; }

    // ---- hooks for tests, the benchmark and the command line ---------------------------
    // Quit, the beep, the OK/Cancel question of a rescale and the messages; by default
    // the platform's own. The three-button question before quitting is a message box.
    suite::WindowHooks& hooks() { return hooks_; }
    QPrinter& printer();
    int sheetDrawCount() const;
    // A windowless export: the window is never shown, so the sheet is not drawn on the
    // screen for nobody (loading a plot and restoring the screen after the page skip it).
    void setWindowless();

protected:
    // Closing the window with unsaved work asks first, as Quit does.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void drawSymbolPictures();
    void connectEvents();
    void buildActions();
    void setToolTips();
    // After a new zoom: the sheet as it stands (even while a mid box has the focus: it is
    // drawn from the values applied) and zoomSymbols().
    void zoomChanged();
    // The symbol pictures and the symbol menu's font (a menu is a window of its own,
    // which the form's zoom does not reach) at the zoom.
    void zoomSymbols();
    void arrangeTabOrder();
    void load(const QString& commandLine);

    void midChange(platform::TextBox* box);
    void midGotFocus(platform::TextBox* box);
    void midLostFocus(bool latitude, int index);
    void entryLostFocus(bool latitude, int index);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void showRefClick();
    void quitClick();
    // With unsaved work: "Save the plot before quitting?"; true when the program may end
    // (nothing to save, Discard, or Save that succeeded).
    bool mayQuit();

    // What a step of the plot can change, as the window shows it now.
    PlotSnapshot snapshot() const;
    void restore(const PlotSnapshot& s);
    // After a change to the plot: one step of the history, with the list's edit.
    void plotChanged(ListEdit edit = {});
    // The item added at the end and drawn: its edit, or none when the plot would grow
    // beyond what a plot file can hold (said in a message).
    std::optional<ListEdit> appendItem(TypedItem item);
    // An intercept or vector line added and drawn, a step of the history; one the sheet
    // cannot draw (too long) is taken out again with a beep: false.
    bool addDrawableLine(TypedItem item);

    EntryFields entry() const;
    void writeEntry(const EntryTexts& e);
    void placeRefHilite();
    void referenceAtCentre();
    void replaceReference();
    // A mid box pair (degrees, minutes) and its letter into the sheet's middle; a value
    // that `limit` would change beeps and becomes 0.
    void applyMidAngle(const platform::ControlArray<platform::TextBox>& boxes, const platform::Button& letterButton,
                       double (*limit)(double), float& mid, QString& hemisphere);
    void message(const QString& text);
    void beep();
    bool ask(const QString& text);
    // Lays the sheet out for the page; false when the user declined a rescale or the
    // page has no printable area (said in a message).
    bool fitToPage(platform::DrawingSurface& page, bool askUser);
    // After an interrupted or finished job: the screen layout and drawing again.
    void restoreScreen(float savedScale);

    Form1Controls ui;
    Form1State st;
    PlotDocument* document_ = nullptr;   // owned by this form; plotList shows it
    SheetView* sheet_ = nullptr;         // owned by this form; pic follows the document
    suite::WindowHooks hooks_{QCoreApplication::translate("varnaby::Form1", "Varnaby")};
    std::unique_ptr<QPrinter> printer_;
    PlotHistory history_;     // the steps of the plot, and the one last saved or loaded
    bool quitting_ = false;   // Quit has asked already; its close of the window asks no more
    bool windowless_ = false;
    // While load() applies the start latitude and longitude, one after the other: the
    // sheet is drawn once, when both are in, not once for each.
    bool holdSheetDraws_ = false;
    bool sheetDrawHeld_ = false;
    suite::FormZoom* zoom_ = nullptr;   // owned by this form
    QFont symbolMenuFont_;              // the symbol menu's font at 100 %
};

QString programVersion();   // "15 July 2014"

} // namespace varnaby
