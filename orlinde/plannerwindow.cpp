// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/plannerwindow.h"

#include <algorithm>
#include <cmath>
#include <QScopedValueRollback>
#include <QStringListModel>
#include "almanac/dayeventlines.h"
#include "almanac/skyviewlines.h"
#include "orlinde/diagraminputs.h"
#include "orlinde/fittedcaption.h"
#include "orlinde/sightcatalogue.h"
#include "orlinde/skydiscexport.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"
#include "platform/picturebox.h"

namespace orlinde {

namespace {

// How near a click must come to a body's place to choose it, pixels: a symbol's reach.
constexpr double chooseReachPixels = 10.0;

// Shows what fits of `caption` unless the label shows it already (the planner's labels
// keep their font and size); whether it changed.
bool showCaption(platform::Label& label, const QString& caption)
{
    // The answer lets showReading leave the tooltip alone when nothing changed.
    if (label.caption() == caption)
        return false;
    setFittedCaption(label, caption);
    return true;
}

// The best-three line of --stars, "Best three\tVega, Arcturus, Capella", as a caption.
QString bestCaption(const QString& line)
{
    // Takes everything after the first tab, so the names keep their commas; a line without a tab
    // would give no names.
    QString names = line.section(QLatin1Char('\t'), 1);
    return PlannerWindow::tr("Best three: %1").arg(names);
}

} // namespace

PlannerWindow::PlannerWindow(const DiagramInputs& inputs, QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    // The controls must exist before the models and texts are put into them. The fields are filled
    // before connectEvents, so they raise no update of their own; the one call at the end works
    // out everything together.
    buildControls();
    eventsModel_ = new QStringListModel(this);
    bodiesModel_ = new QStringListModel(this);
    ui.plannerEvents->setModel(eventsModel_);
    ui.plannerBodies->setModel(bodiesModel_);
    // The diagram's position as the navigator typed it; the date today's (UT).
    ui.plannerDate->setText(QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate));
    ui.plannerLat->setText(inputs.text(InputText::Lat).trimmed());
    ui.plannerLon->setText(inputs.text(InputText::Lon).trimmed());
    connectEvents();
    updatePlanner();
}

PlannerWindow::~PlannerWindow()
{
    // No handler may run on a window half gone.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void PlannerWindow::connectEvents()
{
    // All five fields share one handler, since a change in one can move others: the longitude sets
    // the zone, and the date or position sets the star time. While updating_ is set, changes come
    // from the planner's own setText and are ignored, or updatePlanner would enter itself again.
    for (platform::TextBox* box : {ui.plannerDate, ui.plannerLat, ui.plannerLon, ui.plannerZone, ui.plannerTime})
        connect(box, &platform::TextBox::change, this, [this] {
            if (!updating_)
                updatePlanner();
        });
    connect(ui.plannerMorning, &platform::Button::click, this, &PlannerWindow::plannerMorningClick);
    connect(ui.plannerEvening, &platform::Button::click, this, &PlannerWindow::plannerEveningClick);
    connect(ui.plannerToSight, &platform::Button::click, this, &PlannerWindow::plannerToSightClick);
    connect(ui.plannerBestToSight, &platform::Button::click, this, &PlannerWindow::plannerBestToSightClick);
    connect(ui.plannerBodies, &platform::ListView::click, this, &PlannerWindow::bodiesClick);
    connect(ui.plannerSky, &platform::PictureBox::mouseDown, this, &PlannerWindow::skyMouseDown);
    connectActions();
}

PlannerTexts PlannerWindow::readTexts() const
{
    return {ui.plannerDate->text(), ui.plannerLat->text(), ui.plannerLon->text(), ui.plannerZone->text(),
            ui.plannerTime->text()};
}

void PlannerWindow::updatePlanner()
{
    // The fields set here raise their own change, which waits for this one.
    const QScopedValueRollback<bool> guard(updating_, true);
    // The order matters. The longitude may rewrite the zone, which the event lines need; the star
    // time needs the events; the sky needs the time; and showReading comes last because the steps
    // before it can add or clear refusals.
    st.texts = readTexts();
    st.reading = readPlanner(st.texts);
    followLongitude();
    refreshEvents();
    followStarTime();
    refreshSky();
    showReading();
}

void PlannerWindow::followLongitude()
{
    // The zone follows the longitude only while the field still holds the text last set here.
    // After +1 was set, typing +2 stops the following, and typing +1 again resumes it.
    if (!st.reading.longitudeEastDegrees || st.texts.zone != st.zoneSet)
        return;
    const std::optional<int> zone = zoneDescriptionOf(*st.reading.longitudeEastDegrees);
    if (!zone)
        return;
    st.zoneSet = zoneText(*zone);
    ui.plannerZone->setText(st.zoneSet);
    // The field's change is ignored during an update, so the kept texts and the reading are
    // brought into step by hand. Reading again also drops a refusal of the former zone text.
    st.texts.zone = st.zoneSet;
    st.reading = readPlanner(st.texts);
}

void PlannerWindow::refreshEvents()
{
    const PlannerReading& r = st.reading;
    if (!r.placeReads()) {
        // With the key forgotten, the next place that reads counts as new even if it is the same
        // one, so the events and lines cleared here are worked out again.
        eventsKey_.reset();
        st.events.reset();
        st.eventLines.clear();
        st.note.clear();
        eventsModel_->setStringList({});
        return;
    }
    // The date and position as numbers, compared exactly: any change, however small, works the
    // day's events out again, while a change of UT or zone alone reuses them.
    const std::array<double, 5> key{double(r.date->year), double(r.date->month), double(r.date->day),
                                    *r.latitudeDegrees, *r.longitudeEastDegrees};
    const bool samePlace = eventsKey_ == key;
    if (!samePlace) {
        eventsKey_ = key;
        const auto events = almanac::dayEvents(*r.latitudeDegrees, *r.longitudeEastDegrees, *r.date);
        st.events = events ? std::optional<almanac::DayEvents>(*events) : std::nullopt;
        if (!events)
            st.reading.errors[std::size_t(PlannerField::Date)] = QString::fromStdString(events.error);
    }
    // The lines follow the events and the zone alone: a change of the UT keeps them.
    if (samePlace && eventLinesZone_ && *eventLinesZone_ == r.zoneHours)
        return;
    eventLinesZone_ = r.zoneHours;
    // Without a zone that reads, the lines in UT alone.
    const QStringList lines = st.events
        ? plannerEventLines({*r.date, *r.latitudeDegrees, *r.longitudeEastDegrees}, *st.events, r.zoneHours)
        : QStringList{};
    // Setting the same lines again would reset the model and disturb the list for nothing.
    if (lines != st.eventLines) {
        st.eventLines = lines;
        eventsModel_->setStringList(lines);
    }
}

void PlannerWindow::setStarTime(Twilight twilight)
{
    // Kept even if the place does not read yet, so a press of Morning or Evening still decides
    // which twilight followStarTime uses later.
    st.twilight = twilight;
    const PlannerReading& r = st.reading;
    if (!st.events || !r.placeReads())
        return;
    const StarTime time = starTime({*r.date, *r.latitudeDegrees, *r.longitudeEastDegrees}, *st.events, twilight);
    st.note = time.note;
    // The callers hold updating_ while this runs, as setText raises the field's change.
    // Remembering the text is what later tells a star time from one typed by the navigator.
    st.timeSet = plannerTimeText(time.utSeconds);
    ui.plannerTime->setText(st.timeSet);
    st.texts.time = st.timeSet;
    // Read back from the text so that the sky is worked for the minute shown, not for the exact
    // middle: a star time of 68669 s shows as 19:04 and is used as 68640 s.
    st.reading.utSeconds = almanac::parseUt(st.timeSet.toStdString()).value;
    // The reading was made before the time was filled in, so it may still carry the refusal of the
    // former text.
    st.reading.errors[std::size_t(PlannerField::Time)].clear();
}

void PlannerWindow::followStarTime()
{
    // The same rule as for the zone: with 19:04 set here, a new date moves the time to that day's
    // star time, but a typed 20:00 stays through changes of date and place.
    if (st.texts.time == st.timeSet)
        setStarTime(st.twilight);
    else
        st.note.clear();   // the navigator's own time: no note of the star time's
}

void PlannerWindow::plannerMorningClick()
{
    // Replaces even a time the navigator typed, after which the field follows the star time again.
    // The date, place and zone are untouched, so the event lines need no refresh and the whole of
    // updatePlanner is not run.
    const QScopedValueRollback<bool> guard(updating_, true);
    setStarTime(Twilight::Morning);
    refreshSky();
    showReading();
}

void PlannerWindow::plannerEveningClick()
{
    // As for the morning: the guard keeps the new time from starting a second update, and the sky
    // is worked only after the time is set.
    const QScopedValueRollback<bool> guard(updating_, true);
    setStarTime(Twilight::Evening);
    refreshSky();
    showReading();
}

void PlannerWindow::refreshSky()
{
    const PlannerReading& r = st.reading;
    // Everything drawn from the sky is cleared first, so a field that does not read or a failed
    // calculation leaves an empty disc and list, not the former moment's bodies.
    st.sky.reset();
    st.bodyLines.clear();
    st.bestLine.clear();
    st.disc.clear();
    const auto& catalogue = shippedStarCatalogue();
    // A catalogue that can't be read has no field of its own, so its reason stands beside the UT,
    // and only once the date, place, UT and events are all there. setStarTime clears that slot, so
    // it must run before this.
    if (r.skyReads() && st.events && !catalogue)
        st.reading.errors[std::size_t(PlannerField::Time)] = QString::fromStdString(catalogue.error);
    if (r.skyReads() && st.events && catalogue) {
        const almanac::Instant instant{*r.date, *r.utSeconds};
        const auto sky = almanac::skyView(*r.latitudeDegrees, *r.longitudeEastDegrees, instant, *catalogue,
                                           &skySamples_);
        if (sky) {
            st.sky = *sky;
            const std::vector<std::string> lines = almanac::skyViewLines(*sky);
            // Without the header (the list's caption) and the best-three line (plannerBest).
            for (std::size_t k = 1; k + 1 < lines.size(); ++k)
                st.bodyLines << QString::fromStdString(lines[k]);
            st.bestLine = bestCaption(QString::fromStdString(lines.back()));
            // Row k of the list and element k of st.disc must be the same body: the list index is
            // used directly as an index into st.disc here, in chooseBody and in bodiesClick.
            st.disc = skyDiscBodies(*sky);
        } else {
            st.reading.errors[std::size_t(PlannerField::Time)] = QString::fromStdString(sky.error);
        }
    }
    // The chosen body stays chosen while it is in the sky.
    const auto chosen = std::find_if(st.disc.begin(), st.disc.end(), [&](const SkyDiscBody& b) { return b.name == st.chosen; });
    // The body is found again by name because its row can differ from one moment to the next. One
    // that has left the sky is forgotten, so it does not come back chosen by itself later.
    if (chosen == st.disc.end())
        st.chosen.clear();
    else
        chosen->chosen = true;
    bodiesModel_->setStringList(st.bodyLines);
    // Set after the model has its new rows, and after st.chosen is settled: a click raised by the
    // new index then finds the same name in bodiesClick and stops there.
    ui.plannerBodies->setListIndex(chosen == st.disc.end() ? -1 : int(chosen - st.disc.begin()));
    ui.plannerBest->setCaption(st.bestLine);
    redrawSky();
    showChosen();
}

sphere::DiagramCircle PlannerWindow::skyCircle() const
{
    // Drawing and bodyAt both take their circle from here, so a click is measured against the
    // places where the symbols were drawn.
    return skyDiscInSquare(ui.plannerSky->surface().scaleWidth());
}

void PlannerWindow::drawSky(platform::DrawingSurface& s) const
{
    drawSkyDisc(s, skyCircle(), st.disc, sphere::builtInSymbols(), sphere::screenTimeMedium());
}

void PlannerWindow::redrawSky()
{
    drawSky(ui.plannerSky->surface());
    const QString best = st.bestLine.isEmpty() ? tr("no bodies: a field does not read") : st.bestLine;
    ui.plannerSky->setAccessibleDescription(tr("The sky at %1 UT: %2 bodies above 5\u00b0; %3")
                                                .arg(st.texts.time.trimmed())
                                                .arg(st.disc.size())
                                                .arg(best));
}

std::optional<QString> PlannerWindow::bodyAt(double x, double y) const
{
    const sphere::DiagramCircle disc = skyCircle();
    std::optional<QString> nearest;
    // Starting from the reach makes it the limit as well: with bodies 4 and 7 pixels away the
    // nearer is taken, and one 12 pixels away is never considered. A body at exactly 10 still
    // counts, and of two equally near the later in st.disc wins.
    double best = chooseReachPixels;
    for (const SkyDiscBody& b : st.disc) {
        const QPointF at = skyDiscPoint(disc, b.hcDegrees, b.znDegrees);
        const double d = std::hypot(at.x() - x, at.y() - y);
        if (d <= best) {
            best = d;
            nearest = b.name;
        }
    }
    return nearest;
}

void PlannerWindow::skyMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y)
{
    if (button != Qt::LeftButton)
        return;
    // A click away from every symbol leaves the present choice as it is.
    if (const std::optional<QString> name = bodyAt(x, y))
        chooseBody(*name);
}

void PlannerWindow::chooseBody(const QString& name)
{
    // Stays -1 when no body has the name, which takes the choice away.
    int index = -1;
    for (std::size_t k = 0; k < st.disc.size(); ++k)
        if (st.disc[k].name == name)
            index = int(k);
    // The list raises its click for a new row, which chooses on the disc too.
    ui.plannerBodies->setListIndex(index);
    // Covers the cases where the list's own click can't be relied on: it did not take the row, or
    // there is no row to take. A second call does no harm, since bodiesClick returns when the
    // choice is unchanged.
    if (ui.plannerBodies->listIndex() != index || index < 0)
        bodiesClick();
}

void PlannerWindow::bodiesClick()
{
    const int index = ui.plannerBodies->listIndex();
    // No row, or a row beyond the bodies, gives an empty name and so clears the choice.
    const QString name = index >= 0 && std::size_t(index) < st.disc.size() ? st.disc[std::size_t(index)].name : QString();
    if (name == st.chosen)
        return;
    st.chosen = name;
    // Goes through all the bodies so that the former choice loses its mark as the new one gains
    // it.
    for (SkyDiscBody& b : st.disc)
        b.chosen = b.name == name;
    redrawSky();
    showChosen();
}

void PlannerWindow::showChosen()
{
    showCaption(*ui.plannerChosen, st.chosen.isEmpty()
                                            ? tr("Choose a body in the list or on the disc")
                                            : tr("Chosen: %1 at %2 UT").arg(st.chosen, st.texts.time.trimmed()));
}

void PlannerWindow::plannerToSightClick()
{
    const PlannerReading& r = st.reading;
    // The zone is not asked for, since the request carries the UT date and time. With both a body
    // and a field lacking, the message about the body comes first.
    if (st.chosen.isEmpty() || !r.skyReads()) {
        setFittedCaption(*ui.plannerChosen, st.chosen.isEmpty()
                                                ? tr("To Sight needs a body: choose one in the list or on the disc")
                                                : tr("To Sight needs the fields named in red put right"));
        hooks_.beep();
        return;
    }
    emit sightRequested(st.chosen, sightDate(), sightUt());
}

void PlannerWindow::showReading()
{
    const PlannerReading& r = st.reading;
    // ui.errors must stand in the order of PlannerField, as one index serves both.
    for (std::size_t k = 0; k < plannerFieldCount; ++k) {
        if (!showCaption(*ui.errors[k], r.errors[k]))
            continue;
        // The label may show only part of a long refusal; the tooltip holds all of it.
        ui.errors[k]->setToolTip(r.errors[k].isEmpty() ? tr("Why the field beside does not read, when it does not")
                                                       : r.errors[k]);
    }
    showCaption(*ui.plannerNote, st.note);
}

QString PlannerWindow::title() const
{
    const PlannerReading& r = st.reading;
    // The date, position and UT may be taken out of their optionals only after this check.
    if (!r.skyReads())
        return tr("Planner");
    return skyDiscTitle({*r.date, *r.utSeconds}, *r.latitudeDegrees, *r.longitudeEastDegrees);
}

} // namespace orlinde
