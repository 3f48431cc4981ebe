// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the diagram window at their designed places, sizes (twips, relative
// to their container), captions, colours and fonts.
#include "orlinde/form1.h"

#include <QCoreApplication>
#include <variant>

#include "sphere/bodysymbols.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/surface/color.h"
#include "platform/controls/combobox.h"
#include "suite/fonts.h"
#include "suite/formbuild.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/picturebox.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/textbox.h"
#include "platform/controls/twips.h"
#include "platform/controls/widgetcolors.h"

namespace orlinde {

namespace {

// Builds the window's control tree and leaves the pointers in `ui`, through which the rest of
// Form1 reads and writes its inputs. Small helpers turn a line of name, place and caption into one
// suite::makeControl call, so buildControls() reads as a table of the design. Each frame is made
// before its contents, because it is their parent. The tab chain is laid once the controls exist.
// Signals are connected elsewhere, after this has run.
constexpr platform::Color formBack = platform::rgb(128, 255, 255);
constexpr platform::Color picBack = platform::rgb(192, 255, 255);

QFont formFont()
{
    return suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}


using C = Form1Controls;

// Where a control lies: the form or one of its three frames.
enum class In { Form, PositionFrame, EquatorFrame, HorizonFrame };

// The member a row makes, by the kind of control.
using Member = std::variant<platform::Button* C::*, platform::Frame* C::*, platform::TextBox* C::*,
                            platform::Label* C::*, platform::CheckBox* C::*, platform::ScrollBar* C::*,
                            platform::ComboBox* C::*>;

enum class LabelLook { Opaque, Transparent };

// One control at its designed place (twips, relative to its container), in the designed
// order of creation, which is also the order in which overlapping neighbours stack.
struct ControlRow {
    Member member;
    In parent;
    const char* name;    // the designed name, the control's objectName
    double left, top, width, height;
    // Marked QT_TRANSLATE_NOOP("orlinde::Form1", ...) and translated, or a text box's start
    // text, a value.
    const char* caption = "";
    Qt::Orientation orientation = Qt::Vertical;   // scroll bars
    int maximum = 0;                              // scroll bars, from 0
    LabelLook look = LabelLook::Opaque;           // labels
};

const ControlRow controlRows[] = {
    // Qt shows the doubled ampersand as one, as the designed caption means.
    {&C::drawEllipse, In::Form, "drawEllipse", 4800, 4800, 4095, 285, QT_TRANSLATE_NOOP("orlinde::Form1", "Draw Hr Circles && Vert. Circles using ellipse")},
    {&C::quitButton, In::Form, "Command5", 8280, 6120, 1095, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Quit")},
    {&C::formButton, In::Form, "Command6", 8280, 5160, 1095, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Form")},
    {&C::printButton, In::Form, "Command4", 8280, 5640, 1095, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Print")},
    {&C::display, In::Form, "display", 375, 4710, 4215, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian")},
    // The sight workbench's button, in the free strip under `display`.
    {&C::sightButton, In::Form, "sightButton", 375, 5280, 1215, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Sight\u2026")},

    {&C::positionFrame, In::Form, "Frame3D3", 4800, 0, 4695, 2175},
    {&C::body, In::PositionFrame, "body", 720, 360, 1935, 315, "Combo1"},
    {&C::bodyLabel, In::PositionFrame, "Label7", 120, 360, 615, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Body")},
    {&C::utLabel, In::PositionFrame, "U", 2760, 240, 495, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "UT")},
    {&C::UT, In::PositionFrame, "UT", 3360, 240, 1215, 375, "hh:mm:ss"},
    {&C::shaLabel, In::PositionFrame, "shaLabel", 2760, 600, 495, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "SHA")},
    {&C::SHA, In::PositionFrame, "SHA", 3360, 600, 1215, 375},
    {&C::latLabel, In::PositionFrame, "Label5", 120, 1440, 375, 255, QT_TRANSLATE_NOOP("orlinde::Form1", "Lat")},
    {&C::Lat, In::PositionFrame, "Lat", 480, 1440, 1215, 285},
    {&C::latScroll, In::PositionFrame, "latScroll", 1920, 1080, 255, 975, "", Qt::Vertical, 180},
    {&C::lonLabel, In::PositionFrame, "Label6", 2400, 1440, 375, 255, QT_TRANSLATE_NOOP("orlinde::Form1", "Lon")},
    {&C::lon, In::PositionFrame, "lon", 2760, 1440, 1215, 285},
    {&C::lonScroll, In::PositionFrame, "lonScroll", 4200, 1080, 255, 975, "", Qt::Vertical, 360},

    {&C::equatorFrame, In::Form, "Frame3D2", 7080, 2280, 2415, 2415, QT_TRANSLATE_NOOP("orlinde::Form1", "Equator")},
    {&C::tLabel, In::EquatorFrame, "Label4", 120, 360, 735, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "t"), {}, 0, LabelLook::Transparent},
    {&C::t, In::EquatorFrame, "t", 120, 600, 735, 375},
    {&C::tscroll, In::EquatorFrame, "tscroll", 120, 1080, 1215, 255, "", Qt::Horizontal, 360},
    {&C::decLabel, In::EquatorFrame, "Label3", 1080, 360, 735, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Dec"), {}, 0, LabelLook::Transparent},
    {&C::Dec, In::EquatorFrame, "Dec", 1080, 600, 615, 375},
    {&C::decScroll, In::EquatorFrame, "decScroll", 1800, 360, 255, 975, "", Qt::Vertical, 180},
    {&C::LHA, In::EquatorFrame, "LHA", 120, 1440, 2175, 255, QT_TRANSLATE_NOOP("orlinde::Form1", "Use LHA instead of t")},
    {&C::hideEquator, In::EquatorFrame, "hideEquator", 120, 1740, 1455, 255, QT_TRANSLATE_NOOP("orlinde::Form1", "Hide ")},
    {&C::drawVertConstruct, In::EquatorFrame, "drawVertConstruct", 120, 2040, 2175, 255, QT_TRANSLATE_NOOP("orlinde::Form1", "Hour Circle Construct")},

    {&C::horizonFrame, In::Form, "Frame3D1", 4800, 2280, 2310, 2415, QT_TRANSLATE_NOOP("orlinde::Form1", "Horizon")},
    {&C::znLabel, In::HorizonFrame, "Label1", 120, 360, 735, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Zn"), {}, 0, LabelLook::Transparent},
    {&C::Z, In::HorizonFrame, "Z", 120, 600, 615, 375},
    {&C::zscroll, In::HorizonFrame, "zscroll", 120, 1080, 1215, 255, "", Qt::Horizontal, 360},
    {&C::hoLabel, In::HorizonFrame, "Label2", 1080, 360, 735, 375, QT_TRANSLATE_NOOP("orlinde::Form1", "Ho"), {}, 0, LabelLook::Transparent},
    {&C::Ho, In::HorizonFrame, "Ho", 1080, 600, 615, 375},
    {&C::HScroll, In::HorizonFrame, "HScroll", 1800, 360, 255, 975, "", Qt::Vertical, 180},
    {&C::hideHorizon, In::HorizonFrame, "hideHorizon", 120, 1440, 735, 495, QT_TRANSLATE_NOOP("orlinde::Form1", "Hide ")},
    {&C::distance, In::HorizonFrame, "distance", 1080, 1560, 1095, 255, QT_TRANSLATE_NOOP("orlinde::Form1", "Dist:")},
    {&C::drawHrConstruct, In::HorizonFrame, "drawHrConstruct", 120, 1800, 2175, 495, QT_TRANSLATE_NOOP("orlinde::Form1", "Vert Circle Construct")},
};

// The control of one row, made in its container and kept in its member.
struct MakeControl {
    Form1Controls& ui;
    QWidget* parent;
    const ControlRow& row;

    template <typename Control>
    Control* make(auto&&... args) const
    {
        return suite::makeControl<Control>(parent, row.left, row.top, row.width, row.height,
                                           QString::fromLatin1(row.name), args...);
    }
    QString caption() const { return QString::fromUtf8(row.caption); }
    QString translatedCaption() const
    {
        return *row.caption ? QCoreApplication::translate("orlinde::Form1", row.caption) : QString();
    }

    void operator()(platform::Button* C::*m) const { ui.*m = make<platform::Button>(translatedCaption()); }
    void operator()(platform::Frame* C::*m) const { ui.*m = make<platform::Frame>(translatedCaption()); }
    void operator()(platform::CheckBox* C::*m) const { ui.*m = make<platform::CheckBox>(translatedCaption()); }
    void operator()(platform::ScrollBar* C::*m) const
    {
        ui.*m = make<platform::ScrollBar>(row.orientation, 0, row.maximum);
    }
    void operator()(platform::TextBox* C::*m) const
    {
        ui.*m = make<platform::TextBox>(caption());
        platform::setBackColor(ui.*m, platform::buttonFace);
    }
    void operator()(platform::Label* C::*m) const
    {
        ui.*m = make<platform::Label>(translatedCaption());
        if (row.look == LabelLook::Transparent)
            (ui.*m)->setTransparent(true);
    }
    void operator()(platform::ComboBox* C::*m) const
    {
        ui.*m = make<platform::ComboBox>(platform::ComboStyle::DropdownCombo);
        platform::setBackColor(ui.*m, platform::buttonFace);
        (ui.*m)->setText(caption());
    }
};

} // namespace

void Form1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Meridian Diagram"));
    setFont(formFont());
    platform::setBackColor(this, formBack);

    for (const ControlRow& row : controlRows) {
        QWidget* const containers[] = {this, ui.positionFrame, ui.equatorFrame, ui.horizonFrame};
        std::visit(MakeControl{ui, containers[std::size_t(row.parent)], row}, row.member);
    }
    platform::setBackColor(ui.drawEllipse, formBack);
    ui.display->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 12, true));
    ui.distance->hide();
    // The two frames overlap by two pixels; the Equator frame in front keeps its
    // caption whole.
    ui.equatorFrame->raise();

    ui.pic = suite::makeControl<platform::PictureBox>(this, 255, 210, 4455, 4455, QStringLiteral("pic"));
    platform::PictureBox* pic = ui.pic;
    pic->setAutoRedraw(true);
    pic->setBackColor(picBack);
    pic->surface().setFillStyle(platform::FillStyle::Solid);
    pic->surface().setFillColor(platform::rgb(255, 255, 255));
    pic->surface().setFont(formFont());
    pic->setFont(formFont());

    // The body symbols: hidden, borderless, sized to their pictures, read in pixels.
    for (int k = 0; k < sphere::bodySymbolCount; ++k) {
        platform::PictureBox* sym = ui.symbol.create(k, pic);
        sym->hide();
        sym->setBorder(false);
        sym->setPicture(sphere::bodySymbolPicture(k));
        sym->setAutoSize(true);
        sym->surface().setScaleMode(platform::ScaleMode::Pixels);
    }

    ui.lblTheta = suite::makeControl<platform::Label>(pic, 30, 15, 1920, 330, QStringLiteral("lblTheta"),
                                                      QStringLiteral("theta"));
    ui.lblTheta->setTransparent(true);
    ui.lblTheta->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    platform::setForeColor(ui.lblTheta, platform::rgb(255, 0, 0));
    ui.lblTheta->hide();

    ui.guideLine = new platform::LineControl(pic, QStringLiteral("Line1"), pic);   // owned by pic
    ui.guideLine->setPoints(615, 3030, 2295, 3030);
    ui.guideLine->setBorderColor(platform::rgb(255, 0, 0));
    ui.guideLine->setBorderStyle(platform::BorderStyle::Dot);
    ui.guideLine->hide();

    setTabOrder();
}

void Form1::setTabOrder()
{
    // The fields of the top frame, then the Horizon frame, then the Equator frame, then
    // the check box and buttons below them.
    QWidget* const order[] = {
        ui.body, ui.UT, ui.SHA, ui.Lat, ui.latScroll, ui.lon, ui.lonScroll,
        ui.Z, ui.zscroll, ui.Ho, ui.HScroll, ui.hideHorizon, ui.drawHrConstruct,
        ui.t, ui.tscroll, ui.Dec, ui.decScroll, ui.LHA, ui.hideEquator, ui.drawVertConstruct,
        ui.drawEllipse, ui.display, ui.sightButton, ui.formButton, ui.printButton, ui.quitButton,
    };
    // Only tab stops go into the chain: Qt's chain breaks at a control that takes no focus.
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    ui.body->setFocus(Qt::OtherFocusReason);
}

} // namespace orlinde
