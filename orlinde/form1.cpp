// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/form1.h"
#include "suite/formbuild.h"

#include <algorithm>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include "orlinde/displaymodes.h"
#include "orlinde/sightwindow.h"
#include "sphere/angletext.h"
#include "sphere/bodynames.h"
#include "sphere/geometry.h"
#include "sphere/timetext.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/picturebox.h"
#include "numbers/rounding.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/textbox.h"
#include "platform/controls/formscale.h"
#include "platform/controls/twips.h"

namespace orlinde {

namespace {

// The designed outer size is 9600 x 6915 twips; the client area leaves room for a
// 3-pixel window border and an 18-pixel caption.
constexpr double clientWidthTw = 9600 - 2 * 45;
constexpr double clientHeightTw = 6915 - 2 * 45 - 270;
constexpr double designLeftTw = 11025;
constexpr double designTopTw = 2250;

} // namespace

Form1::Form1(QWidget* parent, suite::StartZoom start)
    : QWidget(parent), startZoom_(start)
{
    buildControls();
    suite::placeWindow(this, designLeftTw, designTopTw, clientWidthTw, clientHeightTw, false);

    connectEvents();
    load();
}

Form1::~Form1()
{
    // Closing the window can still raise events of its controls (a focused body box
    // picks its row as it loses the focus); by then this form's own parts are gone, so
    // no handler may run.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void Form1::connectEvents()
{
    using platform::CheckBox;
    using platform::ScrollBar;
    using platform::TextBox;

    connect(ui.Command5, &platform::Button::click, this, &Form1::command5Click);
    connect(ui.display, &platform::Button::click, this, &Form1::displayClick);
    connect(ui.Command4, &platform::Button::click, this, &Form1::printDiagram);
    connect(ui.Command6, &platform::Button::click, this, &Form1::printBlankForm);
    connectActions();
    connectSight();
    setToolTips();
    connect(ui.pic, &platform::PictureBox::mouseDown, this, &Form1::picMouseDown);
    connect(ui.pic, &platform::PictureBox::mouseMove, this, &Form1::picMouseMove);
    connect(ui.pic, &platform::PictureBox::mouseUp, this, &Form1::picMouseUp);
    connect(ui.hideEquator, &CheckBox::click, this, &Form1::redrawDiagram);
    connect(ui.hideHorizon, &CheckBox::click, this, &Form1::redrawDiagram);
    for (CheckBox* box : {ui.drawVertConstruct, ui.drawHrConstruct, ui.drawEllipse}) {
        connect(box, &CheckBox::click, this, [this] {
            redrawDiagram();
            ui.pic->refresh();
        });
    }
    connect(ui.SHA, &TextBox::change, this, &Form1::redrawDiagram);
    // Nothing in a redraw raises errors to ignore: failing figures are skipped inside.
    connect(ui.UT, &TextBox::change, this, &Form1::redrawDiagram);
    connect(ui.body, &platform::ComboBox::change, this, &Form1::bodyChange);
    connect(ui.body, &platform::ComboBox::click, this, &Form1::bodyChange);
    connect(ui.LHA, &CheckBox::click, this, &Form1::lhaClick);

    for (const AnglePair& pair : anglePairs()) {
        connect(ui.*pair.box, &TextBox::change, this, [this, &pair] { pairTextChange(pair); });
        connect(ui.*pair.bar, &ScrollBar::change, this, [this, &pair] { pairBarChange(pair); });
    }
}

void Form1::load()
{
    for (const QString& name : sphere::bodyNames())
        ui.body->addItem(name);
    ui.body->setText(QString());

    platform::DrawingSurface& s = ui.pic->surface();
    const std::int16_t margin = numbers::toInt16(2.0 * s.textWidth(QStringLiteral("Ps"))).value_or(0);

    // Each bar writes its text and redraws; the circle is still (0, 0) with radius 0,
    // which the figures take without harm, and the frame below clears what they drew.
    ui.zscroll->setValue(30);
    ui.HScroll->setValue(70);
    ui.tscroll->setValue(300);
    ui.decScroll->setValue(110);
    ui.latScroll->setValue(52);
    ui.lonScroll->setValue(58);

    // The box square, and the centre at half its outer size, border included, as the
    // layout of the diagram expects: in its designed twips, which are the drawing's units
    // at every zoom (the window may start at a zoom the settings kept).
    const QRectF picTw = platform::designedTwips(ui.pic).value_or(QRectF());
    platform::place(ui.pic, picTw.left(), picTw.top(), picTw.width(), picTw.width());
    st.diagCenterX = float(picTw.width() / 2.0);
    st.diagCenterY = float(picTw.width() / 2.0);
    st.diagRadius = numbers::toInt16(double(st.diagCenterX) - margin).value_or(0);

    // The guide line measures from the centre from the start, so a reading taken with a
    // modifier key before the first press is measured from where it should be.
    ui.Line1->setPoints(st.diagCenterX, st.diagCenterY, ui.Line1->x2(), ui.Line1->y2());

    drawFrame(ui.pic->surface());
    drawnRatio_ = ui.pic->pixelRatio();

    ui.Lat->setText(QStringLiteral("38N"));
    ui.lon->setText(QStringLiteral("122W"));
    ui.Z->setText(QStringLiteral("030"));
    ui.Ho->setText(QStringLiteral("20"));
    ui.t->setText(QStringLiteral("060E"));
    ui.Dec->setText(QStringLiteral("20S"));

    redrawDiagram();
}

// ---- routines ---------------------------------------------------------------------

void Form1::redrawDiagram()
{
    drawDiagramOn(ui.pic->surface());
}

// The same drawing on the picture box or on any surface of its size (an export): the
// figures take the surface they are given.
void Form1::drawDiagramOn(platform::DrawingSurface& s)
{
    ++redraws;
    if (ui.display->caption() == timeCaption) {
        drawTimeDiagram(s);
        return;
    }
    const float dec = sphere::signedLatitude(ui.Dec->text());
    const float lhaW = westwardHourAngle();

    s.setForeColor(platform::black);
    drawFrame(s);

    if (!ui.hideHorizon->isTicked()) {
        drawVerticalCircle(s, sphere::angleValue(ui.Z->text()));
        drawParallel(s, sphere::angleValue(ui.Ho->text()), 90.0f);
    }
    if (ui.hideEquator->isTicked())
        return;

    s.setDrawWidth(1);
    const float lat = sphere::signedLatitude(ui.Lat->text());
    drawEquatorAndPoles(s, lat);
    s.setForeColor(platform::black);
    drawHourCircle(s, lhaW, lat);
    drawParallel(s, dec, lat);
    s.setDrawWidth(1);
}

void Form1::drawTimeDiagram(platform::DrawingSurface& s)
{
    sphere::drawTimeDiagram(s, diagramCircle(), timeInputs(), symbolBoxes());
}

void Form1::drawFrame(platform::DrawingSurface& s)
{
    sphere::drawFrame(s, diagramCircle(), meridianOptions());
}

void Form1::drawEquatorAndPoles(platform::DrawingSurface& s, float lat)
{
    sphere::drawEquatorAndPoles(s, diagramCircle(), lat);
}

void Form1::drawParallel(platform::DrawingSurface& s, float p, float q)
{
    sphere::drawParallel(s, diagramCircle(), p, q);
}

void Form1::drawVerticalCircle(platform::DrawingSurface& s, float zn)
{
    sphere::drawVerticalCircle(s, diagramCircle(), zn, meridianOptions());
}

void Form1::drawHourCircle(platform::DrawingSurface& s, float lhaW, float lat)
{
    sphere::drawHourCircle(s, diagramCircle(), lhaW, lat, meridianOptions());
}

bool Form1::isStar() const
{
    return sphere::isStar(ui.body->text());
}

float Form1::signedAngle(const platform::TextBox* box, QChar letter) const
{
    return sphere::signedAngle(box->text(), letter);
}

float Form1::westwardHourAngle() const
{
    return sphere::toFloatAngle(sphere::westwardHourAngle(ui.t->text(), lhaChecked()));
}

float Form1::meridianAngleWest() const
{
    return sphere::westMeridianAngle(ui.t->text(), lhaChecked());
}

sphere::MeridianOptions Form1::meridianOptions() const
{
    sphere::MeridianOptions o;
    o.hideHorizon = ui.hideHorizon->isTicked();
    o.ellipseMethod = ui.drawEllipse->isTicked();
    o.verticalConstruct = ui.drawHrConstruct->isTicked();
    o.hourConstruct = ui.drawVertConstruct->isTicked();
    return o;
}

sphere::DiagramCircle Form1::diagramCircle() const
{
    return {st.diagCenterX, st.diagCenterY, float(st.diagRadius)};
}

sphere::TimeInputs Form1::timeInputs() const
{
    sphere::TimeInputs in;
    in.lonE = sphere::eastLongitude(ui.lon->text());
    // West positive in either state of the LHA box, so an LHA of 300 is the hand of 060E.
    in.tW = meridianAngleWest();
    in.body = ui.body->text();
    in.sha = sphere::angleValue(ui.SHA->text());
    in.utHours = sphere::utHours(ui.UT->text());
    return in;
}

sphere::SymbolSource Form1::symbolBoxes() const
{
    // The boxes stay hidden: their surfaces are read, never shown.
    return [this](int index) -> platform::DrawingSurface* {
        platform::PictureBox* box = ui.symbol[index];
        return box ? &box->surface() : nullptr;
    };
}

bool Form1::lhaChecked() const
{
    return ui.LHA->isTicked();
}

// ---- the text / scroll-bar pairs ------------------------------------------------------

void Form1::pairTextChange(const AnglePair& pair)
{
    bool& flag = st.*pair.fromText;
    const QString text = (ui.*pair.box)->text();
    flag = true;
    if (const std::optional<int> value = pair.textToBar(text, lhaChecked()))
        (ui.*pair.bar)->setValue(*value);
    flag = false;
    // The distance follows the altitude whether it is typed or scrolled, so a typed
    // co-D never sits beside a stale distance.
    if (pair.writesDistance)
        ui.distance->setCaption(sphere::distanceCaption(text));
}

void Form1::pairBarChange(const AnglePair& pair)
{
    if (!(st.*pair.fromText))
        (ui.*pair.box)->setText(pair.barToText((ui.*pair.bar)->value(), lhaChecked()));
    redrawDiagram();
    if (pair.refreshAfter)
        ui.pic->refresh();
}

void Form1::lhaClick()
{
    updateLabel4();
    if (lhaChecked())
        ui.t->setText(sphere::toLocalHourAngleText(ui.t->text()));
    else
        ui.t->setText(sphere::toMeridianAngleText(ui.t->text()));
}

void Form1::updateLabel4()
{
    if (ui.display->caption() == greatCircleCaption)
        ui.Label4->setCaption(QStringLiteral("DLo"));
    else
        ui.Label4->setCaption(lhaChecked() ? QStringLiteral("LHA") : QStringLiteral("t"));
}

void Form1::displayClick()
{
    const DisplayMode& mode = nextDisplayMode(ui.display->caption());
    ui.display->setCaption(QString::fromLatin1(mode.caption));
    setWindowTitle(QString::fromLatin1(mode.title));
    ui.Label1->setCaption(QString::fromLatin1(mode.label1));
    ui.Label2->setCaption(QString::fromLatin1(mode.label2));
    ui.Label3->setCaption(QString::fromLatin1(mode.label3));
    ui.Label5->setCaption(QString::fromLatin1(mode.label5));
    updateLabel4();
    ui.distance->setVisible(mode.showsDistance);
    // Entering the great-circle view rewrites co-D from its bar, as if the bar had moved.
    if (mode.showsDistance)
        pairBarChange(anglePair(PairIndex::Ho));
    redrawDiagram();
}

void Form1::bodyChange()
{
    const bool star = isStar();
    ui.SHA->setVisible(star);
    ui.shaLabel->setVisible(star);
    redrawDiagram();
}

void Form1::command5Click()
{
    hooks_.quit();
}

} // namespace orlinde
