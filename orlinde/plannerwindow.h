// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner: the navigator's day at a position, beside the diagram window. For the UT
// date, the position and the zone description it lists the day's events (as --events
// prints them, each with its zone time), and for a UT the bodies to take (as --stars
// prints them), the best three for a fix and the sky disc (orlinde/skydisc.h). The UT
// starts at the evening's star time (orlinde/plannertimes.h), and Morning or Evening
// set it to that twilight's. A body chosen in the list or on the disc is chosen in both;
// To Sight asks for a sight of it at that date and UT (sightRequested), Best Three to
// Sight for a sight of each of the best three (sightsRequested); the owner passes both to
// the Sight window.
//
// The latitude and longitude start from the diagram's inputs; the zone from the
// longitude, and it follows the longitude until the navigator types a zone of his own;
// the UT follows the star time of the day in the same way. A field that does not read
// says why beside it, and what needs it is not worked: the lists are emptied and the disc
// drawn without bodies. Everything follows every change of a field.

#include <array>
#include <memory>
#include <optional>
#include <vector>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QWidget>
#include "almanac/daysamples.h"
#include "almanac/dayevents.h"
#include "almanac/skyview.h"
#include "orlinde/plannerreading.h"
#include "orlinde/plannertimes.h"
#include "orlinde/skydisc.h"
#include "platform/printtarget.h"
#include "suite/windowhooks.h"

class QAction;
class QStringListModel;

namespace platform {
class Button;
class DrawingSurface;
class Label;
class ListView;
class PictureBox;
class TextBox;
}

namespace orlinde {

class DiagramInputs;

struct PlannerControls {
    platform::TextBox* plannerDate = nullptr;
    platform::TextBox* plannerLat = nullptr;
    platform::TextBox* plannerLon = nullptr;
    platform::TextBox* plannerZone = nullptr;
    platform::TextBox* plannerTime = nullptr;
    // Beside each field, in the order of PlannerField: why it does not read.
    std::array<platform::Label*, plannerFieldCount> errors{};
    platform::Button* plannerMorning = nullptr;
    platform::Button* plannerEvening = nullptr;
    platform::Label* plannerNote = nullptr;       // why the star time is not at twilight
    platform::ListView* plannerEvents = nullptr;
    platform::PictureBox* plannerSky = nullptr;   // pixels, square
    platform::ListView* plannerBodies = nullptr;
    platform::Label* plannerBest = nullptr;
    platform::Label* plannerChosen = nullptr;     // the chosen body, or what To Sight needs
    platform::Button* plannerToSight = nullptr;
    platform::Button* plannerBestToSight = nullptr;
};

struct PlannerState {
    PlannerTexts texts;       // as last read
    PlannerReading reading;   // from those texts
    // The day's events at the date and place read, and their lines; none while those
    // do not read or the almanac refuses them (the refusal is beside the date).
    std::optional<almanac::DayEvents> events;
    QStringList eventLines;
    QString note;             // why the star time is not at twilight
    // The sky at the date, place and UT read.
    std::optional<almanac::SkyView> sky;
    QStringList bodyLines;    // one a body, as --stars prints them, by Zn
    QString bestLine;         // "Best three: Vega, Arcturus, Capella" or "Best three: none"
    std::vector<SkyDiscBody> disc;
    QString chosen;           // the chosen body's name; empty for none
    Twilight twilight = Twilight::Evening;   // whose star time the UT follows
    // The texts the planner last put into the zone and the UT; each follows while it holds it.
    QString zoneSet, timeSet;
};

class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (the diagram window); the latitude and
    // longitude start from `inputs`, which it reads only then.
    PlannerWindow(const DiagramInputs& inputs, QWidget* owner);
    ~PlannerWindow() override;

    const PlannerControls& controls() const { return ui; }
    const PlannerState& state() const { return st; }

    // ---- routines -------------------------------------------------------------
    // Reads every field again; the events, the star time, the sky and every list and
    // read-out follow as far as the fields read.
    void updatePlanner();
    // The UT to the morning's or the evening's star time, which it follows from then on.
    void plannerMorningClick();
    void plannerEveningClick();
    // Chooses the body of that name (in the list and on the disc); an empty name or one
    // not in the sky chooses none.
    void chooseBody(const QString& name);
    // The body drawn nearest (x, y) of the disc (pixels), within a symbol's reach; none
    // elsewhere.
    std::optional<QString> bodyAt(double x, double y) const;
    // To Sight: sightRequested for the chosen body at the date and UT; a beep and a line
    // saying what is missing otherwise.
    void plannerToSightClick();
    // Best Three to Sight (orlinde/plannerbestsight.cpp): sightsRequested for the best
    // three in Zn order at the date and UT; a beep and a line saying why when there is
    // no best three.
    void plannerBestToSightClick();
    // Close (Esc, Ctrl+W): the window goes out of sight, keeping its fields for the next open.
    void closeClick();
    // The disc as the picture shows it, on any surface of the picture's size in pixels.
    void drawSky(platform::DrawingSurface& s) const;
    // The disc's circle on the picture, pixels.
    sphere::DiagramCircle skyCircle() const;

    // ---- printing and export (orlinde/plannerwindowactions.cpp) -------------------
    // The printer dialog, then one page of the disc per copy; Cancel prints nothing.
    void plannerPrintClick();
    void printPreview();
    // The page: the title and the disc; false when the sky does not read.
    bool printPage(platform::DrawingSurface& page) const;
    // The file dialog, then the disc as PDF (the page), PNG or SVG.
    void exportWithDialog();
    // The disc to a file by its extension (orlinde/skydiscexport.h); the message of what
    // failed, or none.
    std::optional<QString> exportSky(const QString& fileName) const;

    // ---- hooks for tests ---------------------------------------------------------
    void setPrintTarget(std::unique_ptr<platform::PrintTarget> target) { printTarget_ = std::move(target); }
    suite::WindowHooks& hooks() { return hooks_; }

signals:
    // To Sight: a sight of `body` at `date` and `ut` (UT1), for the Sight window.
    void sightRequested(const QString& body, const QDate& date, const QTime& ut);
    // Best Three to Sight: a sight of each of `bodies`, in that order, at `date` and `ut`.
    void sightsRequested(const QStringList& bodies, const QDate& date, const QTime& ut);

private:
    void buildControls();
    void connectEvents();
    // Print, preview, export, the star times, To Sight, close, the guide and About as the
    // window's actions, and their menu.
    void connectActions();
    PlannerTexts readTexts() const;
    // The zone to the longitude's and the UT to the star time, where each follows.
    void followLongitude();
    void followStarTime();
    void refreshEvents();
    void refreshSky();
    void showReading();
    void showChosen();
    void redrawSky();
    void bodiesClick();
    void skyMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void setStarTime(Twilight twilight);
    // The date and UT (to the second) a sight is started at; only while the sky reads.
    QDate sightDate() const;
    QTime sightUt() const;
    QString title() const;
    platform::PrintTarget& printTarget();

    PlannerControls ui;
    PlannerState st;
    QStringListModel* eventsModel_ = nullptr;   // owned by the window
    QStringListModel* bodiesModel_ = nullptr;   // owned by the window
    bool updating_ = false;                     // inside updatePlanner: fields it sets wait
    // The place whose events are worked: the date, latitude and longitude read.
    std::optional<std::array<double, 5>> eventsKey_;
    // The zone the event lines were last made for (none: the zone did not read).
    std::optional<std::optional<int>> eventLinesZone_;
    // The date's series, kept so that a change of the UT within the day interpolates.
    almanac::DaySamples skySamples_;
    std::unique_ptr<platform::PrintTarget> printTarget_;
    suite::WindowHooks hooks_{QStringLiteral("Planner")};
};

} // namespace orlinde
