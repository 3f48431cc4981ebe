// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/form1.h"
#include "suite/formbuild.h"
#include "suite/standardkeys.h"

#include <algorithm>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QScreen>
#include <QSignalBlocker>
#include "orlinde/displaymodes.h"
#include "orlinde/almanacpages.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/exerciseswindow.h"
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

// The boxes that edit a text of the inputs without a scroll bar of their own, and the
// check boxes that edit the figures' options.
struct TextEditorRow {
    platform::TextBox* Form1Controls::*box;
    InputText input;
};
const TextEditorRow plainTextEditors[] = {
    {&Form1Controls::UT, InputText::Ut},
    {&Form1Controls::SHA, InputText::Sha},
};

struct CheckEditorRow {
    platform::CheckBox* Form1Controls::*box;
    InputCheck input;
};
const CheckEditorRow checkEditors[] = {
    {&Form1Controls::hideHorizon, InputCheck::HideHorizon},
    {&Form1Controls::hideEquator, InputCheck::HideEquator},
    {&Form1Controls::drawHrConstruct, InputCheck::VerticalConstruct},
    {&Form1Controls::drawVertConstruct, InputCheck::HourConstruct},
    {&Form1Controls::drawEllipse, InputCheck::Ellipse},
};

} // namespace

Form1::Form1(QWidget* parent, suite::StartZoom start)
    : QWidget(parent), startZoom_(start)
{
    buildControls();
    suite::placeWindow(this, designLeftTw, designTopTw, clientWidthTw, clientHeightTw, false);

    takeDesignedInputs();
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
    inputs_.disconnect(this);
    inputs_.disconnect(ui.pic);
    // The describer reads the inputs, which go before the picture box does.
    ui.pic->setAccessibleDescriber({});
}

void Form1::takeDesignedInputs()
{
    for (const AnglePair& pair : anglePairs())
        inputs_.setText(pair.input, (ui.*pair.box)->text());
    for (const TextEditorRow& row : plainTextEditors)
        inputs_.setText(row.input, (ui.*row.box)->text());
    inputs_.setText(InputText::Body, ui.body->text());
    for (const CheckEditorRow& row : checkEditors)
        inputs_.setChecked(row.input, (ui.*row.box)->isTicked());
    inputs_.setLhaMode(ui.LHA->isTicked());
}

void Form1::connectEvents()
{
    using platform::CheckBox;
    using platform::ScrollBar;
    using platform::TextBox;

    connect(ui.quitButton, &platform::Button::click, this, &Form1::quitClick);
    connect(ui.display, &platform::Button::click, this, &Form1::displayClick);
    connect(ui.printButton, &platform::Button::click, this, &Form1::printDiagram);
    connect(ui.formButton, &platform::Button::click, this, &Form1::printBlankForm);
    connectActions();
    connectSight();
    setToolTips();
    connect(ui.pic, &platform::PictureBox::mouseDown, this, &Form1::picMouseDown);
    connect(ui.pic, &platform::PictureBox::mouseMove, this, &Form1::picMouseMove);
    connect(ui.pic, &platform::PictureBox::mouseUp, this, &Form1::picMouseUp);
    for (const CheckEditorRow& row : checkEditors)
        connect(ui.*row.box, &CheckBox::click, this, [this, &row] { checkClick(row.box, row.input); });
    // Nothing in a redraw raises errors to ignore: failing figures are skipped inside,
    // so a change of UT redraws like a change of SHA.
    for (const TextEditorRow& row : plainTextEditors) {
        connect(ui.*row.box, &TextBox::change, this, [this, &row] {
            inputs_.setText(row.input, (ui.*row.box)->text());
            redrawDiagram();
        });
    }
    connect(ui.body, &platform::ComboBox::change, this, &Form1::bodyChange);
    connect(ui.body, &platform::ComboBox::click, this, &Form1::bodyChange);
    connect(ui.LHA, &CheckBox::click, this, &Form1::lhaClick);

    for (const AnglePair& pair : anglePairs()) {
        connect(ui.*pair.box, &TextBox::change, this, [this, &pair] { pairTextChange(pair); });
        connect(ui.*pair.bar, &ScrollBar::change, this, [this, &pair] { pairBarChange(pair); });
    }
    connect(&inputs_, &DiagramInputs::changed, this, &Form1::showInputs);
}

void Form1::load()
{
    holdRedraws_ = true;
    for (const QString& name : sphere::bodyNames())
        ui.body->addItem(name);
    ui.body->setText(QString());

    platform::DrawingSurface& s = ui.pic->surface();
    const std::int16_t margin = numbers::toInt16(2.0 * s.textWidth(QStringLiteral("Ps"))).value_or(0);

    // Each bar writes its text; the redraws it would start are held until the end.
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
    ui.guideLine->setPoints(st.diagCenterX, st.diagCenterY, ui.guideLine->x2(), ui.guideLine->y2());

    drawnRatio_ = ui.pic->pixelRatio();

    ui.Lat->setText(QStringLiteral("38N"));
    ui.lon->setText(QStringLiteral("122W"));
    ui.Z->setText(QStringLiteral("030"));
    ui.Ho->setText(QStringLiteral("20"));
    ui.t->setText(QStringLiteral("060E"));
    ui.Dec->setText(QStringLiteral("20S"));

    holdRedraws_ = false;
    redrawDiagram();
}

// ---- routines ---------------------------------------------------------------------

void Form1::redrawDiagram()
{
    if (holdRedraws_)
        return;
    drawDiagramOn(ui.pic->surface());
}

// The same drawing on the picture box or on any surface of its size (an export): the
// figures take the surface they are given.
void Form1::drawDiagramOn(platform::DrawingSurface& s)
{
    ++redraws;
    if (inputs_.displayMode() == DisplayMode::Time) {
        drawTimeDiagram(s);
        return;
    }
    s.setForeColor(platform::black);
    drawFrame(s);

    if (!inputs_.checked(InputCheck::HideHorizon)) {
        drawVerticalCircle(s, inputs_.azimuth());
        drawParallel(s, inputs_.altitude(), 90.0f);
    }
    if (inputs_.checked(InputCheck::HideEquator))
        return;

    s.setDrawWidth(1);
    const float lat = inputs_.latitude();
    drawEquatorAndPoles(s, lat);
    s.setForeColor(platform::black);
    drawHourCircle(s, inputs_.westHourAngle(), lat);
    drawParallel(s, inputs_.declination(), lat);
    s.setDrawWidth(1);
}

void Form1::drawTimeDiagram(platform::DrawingSurface& s)
{
    sphere::drawTimeDiagram(s, diagramCircle(), inputs_.time(), symbolBoxes());
}

void Form1::drawFrame(platform::DrawingSurface& s)
{
    sphere::drawFrame(s, diagramCircle(), inputs_.meridianOptions());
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
    sphere::drawVerticalCircle(s, diagramCircle(), zn, inputs_.meridianOptions());
}

void Form1::drawHourCircle(platform::DrawingSurface& s, float lhaW, float lat)
{
    sphere::drawHourCircle(s, diagramCircle(), lhaW, lat, inputs_.meridianOptions());
}

sphere::DiagramCircle Form1::diagramCircle() const
{
    return {st.diagCenterX, st.diagCenterY, float(st.diagRadius)};
}

sphere::SymbolSource Form1::symbolBoxes() const
{
    // The boxes stay hidden: their surfaces are read, never shown.
    return [this](int index) -> platform::DrawingSurface* {
        platform::PictureBox* box = ui.symbol[index];
        return box ? &box->surface() : nullptr;
    };
}

// ---- the text / scroll-bar pairs ------------------------------------------------------

void Form1::pairTextChange(const AnglePair& pair)
{
    bool& flag = st.*pair.fromText;
    const QString text = (ui.*pair.box)->text();
    inputs_.setText(pair.input, text);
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
}

void Form1::checkClick(platform::CheckBox* Form1Controls::*box, InputCheck check)
{
    inputs_.setChecked(check, (ui.*box)->isTicked());
    redrawDiagram();
}

void Form1::lhaClick()
{
    // The state and the text in the new notation are one change of the inputs.
    const DiagramInputs::Edit edit(inputs_);
    inputs_.setLhaMode(ui.LHA->isTicked());
    updateTLabel();
    if (lhaChecked())
        ui.t->setText(sphere::toLocalHourAngleText(inputs_.text(InputText::T)));
    else
        ui.t->setText(sphere::toMeridianAngleText(inputs_.text(InputText::T)));
}

void Form1::updateTLabel()
{
    ui.tLabel->setCaption(tLabelCaption(inputs_));
}

void Form1::displayClick()
{
    const DiagramInputs::Edit edit(inputs_);
    inputs_.setDisplayMode(nextDisplayMode(inputs_.displayMode()));
    showDisplayMode();
    // Entering the great-circle view rewrites co-D from its bar, as if the bar had moved.
    if (displayModeTexts(inputs_.displayMode()).showsDistance)
        pairBarChange(anglePair(PairIndex::Ho));
    redrawDiagram();
}

void Form1::showDisplayMode()
{
    const DisplayModeTexts& mode = displayModeTexts(inputs_.displayMode());
    ui.display->setCaption(QCoreApplication::translate("orlinde::Form1", mode.caption));
    setWindowTitle(QCoreApplication::translate("orlinde::Form1", mode.title));
    ui.znLabel->setCaption(QCoreApplication::translate("orlinde::Form1", mode.label1));
    ui.hoLabel->setCaption(QCoreApplication::translate("orlinde::Form1", mode.label2));
    ui.decLabel->setCaption(QCoreApplication::translate("orlinde::Form1", mode.label3));
    ui.latLabel->setCaption(QCoreApplication::translate("orlinde::Form1", mode.label5));
    updateTLabel();
    ui.distance->setVisible(mode.showsDistance);
}

void Form1::bodyChange()
{
    inputs_.setText(InputText::Body, ui.body->text());
    const bool star = isStar();
    ui.SHA->setVisible(star);
    ui.shaLabel->setVisible(star);
    redrawDiagram();
}

void Form1::showInputs()
{
    bool shown = false;
    if (ui.display->caption() != QCoreApplication::translate("orlinde::Form1", displayModeTexts(inputs_.displayMode()).caption)) {
        showDisplayMode();
        shown = true;
    }
    if (ui.LHA->isTicked() != inputs_.lhaMode()) {
        // The text is the inputs' already: the box only shows the state.
        const QSignalBlocker quiet(ui.LHA);
        ui.LHA->setValue(inputs_.lhaMode() ? platform::CheckValue::Checked : platform::CheckValue::Unchecked);
        updateTLabel();
        shown = true;
    }
    for (const CheckEditorRow& row : checkEditors) {
        platform::CheckBox* box = ui.*row.box;
        if (box->isTicked() != inputs_.checked(row.input)) {
            box->setValue(inputs_.checked(row.input) ? platform::CheckValue::Checked : platform::CheckValue::Unchecked);
            shown = true;
        }
    }
    const auto showText = [&](platform::TextBox* box, InputText input) {
        if (box->text() != inputs_.text(input)) {
            box->setText(inputs_.text(input));
            shown = true;
        }
    };
    for (const AnglePair& pair : anglePairs())
        showText(ui.*pair.box, pair.input);
    for (const TextEditorRow& row : plainTextEditors)
        showText(ui.*row.box, row.input);
    if (ui.body->text() != inputs_.text(InputText::Body)) {
        ui.body->setText(inputs_.text(InputText::Body));
        shown = true;
    }
    if (shown)
        redrawDiagram();
}

void Form1::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        suite::closeOwnedWindows(*this);
}

void Form1::quitClick()
{
    hooks_.quit();
}

} // namespace orlinde
