// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the diagram window at their designed places, sizes (twips, relative
// to their container), captions, colours and fonts.
#include "orlinde/form1.h"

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

constexpr platform::Color formBack = platform::rgb(128, 255, 255);
constexpr platform::Color picBack = platform::rgb(192, 255, 255);

QFont formFont()
{
    return suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}


platform::TextBox* textBox(QWidget* parent, const char* name, double l, double t, double w, double h,
                           const QString& text = {})
{
    auto* box = suite::makeControl<platform::TextBox>(parent, l, t, w, h, QString::fromLatin1(name), text);
    platform::setBackColor(box, platform::buttonFace);
    return box;
}

platform::Label* label(QWidget* parent, const char* name, double l, double t, double w, double h,
                       const char* caption, bool transparent = false)
{
    auto* lbl = suite::makeControl<platform::Label>(parent, l, t, w, h, QString::fromLatin1(name),
                                      QString::fromLatin1(caption));
    if (transparent)
        lbl->setTransparent(true);
    return lbl;
}

platform::CheckBox* checkBox(QWidget* parent, const char* name, double l, double t, double w,
                             double h, const char* caption)
{
    return suite::makeControl<platform::CheckBox>(parent, l, t, w, h, QString::fromLatin1(name),
                                    QString::fromLatin1(caption));
}

platform::ScrollBar* scrollBar(QWidget* parent, const char* name, double l, double t, double w,
                               double h, Qt::Orientation o, int max)
{
    return suite::makeControl<platform::ScrollBar>(parent, l, t, w, h, QString::fromLatin1(name), o, 0, max);
}

platform::Button* button(QWidget* parent, const char* name, double l, double t, double w, double h,
                         const char* caption)
{
    return suite::makeControl<platform::Button>(parent, l, t, w, h, QString::fromLatin1(name),
                                  QString::fromLatin1(caption));
}

platform::Frame* frame(QWidget* parent, const char* name, double l, double t, double w, double h,
                       const char* caption)
{
    return suite::makeControl<platform::Frame>(parent, l, t, w, h, QString::fromLatin1(name),
                                 QString::fromLatin1(caption));
}

} // namespace

void Form1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Meridian Diagram"));
    setFont(formFont());
    platform::setBackColor(this, formBack);

    ui.drawEllipse = checkBox(this, "drawEllipse", 4800, 4800, 4095, 285,
                              "Draw Hr Circles && Vert. Circles using ellipse");
    // Qt shows the doubled ampersand as one, as the designed caption means.
    platform::setBackColor(ui.drawEllipse, formBack);
    ui.quitButton = button(this, "Command5", 8280, 6120, 1095, 375, "Quit");
    ui.formButton = button(this, "Command6", 8280, 5160, 1095, 375, "Form");
    ui.printButton = button(this, "Command4", 8280, 5640, 1095, 375, "Print");
    ui.display = button(this, "display", 375, 4710, 4215, 375, "Meridian");
    ui.display->setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 12, true));
    // The sight workbench's button, in the free strip under `display`.
    ui.sightButton = suite::makeControl<platform::Button>(this, 375, 5280, 1215, 375, QStringLiteral("sightButton"),
                                                          QStringLiteral("Sight\u2026"));

    ui.positionFrame = frame(this, "Frame3D3", 4800, 0, 4695, 2175, "");
    QWidget* f3 = ui.positionFrame;
    ui.body = suite::makeControl<platform::ComboBox>(f3, 720, 360, 1935, 315, QStringLiteral("body"),
                                                         platform::ComboStyle::DropdownCombo);
    platform::setBackColor(ui.body, platform::buttonFace);
    ui.body->setText(QStringLiteral("Combo1"));
    ui.bodyLabel = label(f3, "Label7", 120, 360, 615, 375, "Body");
    ui.U = label(f3, "U", 2760, 240, 495, 375, "UT");
    ui.UT = textBox(f3, "UT", 3360, 240, 1215, 375, QStringLiteral("hh:mm:ss"));
    ui.shaLabel = label(f3, "shaLabel", 2760, 600, 495, 375, "SHA");
    ui.SHA = textBox(f3, "SHA", 3360, 600, 1215, 375);
    ui.latLabel = label(f3, "Label5", 120, 1440, 375, 255, "Lat");
    ui.Lat = textBox(f3, "Lat", 480, 1440, 1215, 285);
    ui.latScroll = scrollBar(f3, "latScroll", 1920, 1080, 255, 975, Qt::Vertical, 180);
    ui.lonLabel = label(f3, "Label6", 2400, 1440, 375, 255, "Lon");
    ui.lon = textBox(f3, "lon", 2760, 1440, 1215, 285);
    ui.lonScroll = scrollBar(f3, "lonScroll", 4200, 1080, 255, 975, Qt::Vertical, 360);

    ui.equatorFrame = frame(this, "Frame3D2", 7080, 2280, 2415, 2415, "Equator");
    QWidget* f2 = ui.equatorFrame;
    ui.tLabel = label(f2, "Label4", 120, 360, 735, 375, "t", true);
    ui.t = textBox(f2, "t", 120, 600, 735, 375);
    ui.tscroll = scrollBar(f2, "tscroll", 120, 1080, 1215, 255, Qt::Horizontal, 360);
    ui.decLabel = label(f2, "Label3", 1080, 360, 735, 375, "Dec", true);
    ui.Dec = textBox(f2, "Dec", 1080, 600, 615, 375);
    ui.decScroll = scrollBar(f2, "decScroll", 1800, 360, 255, 975, Qt::Vertical, 180);
    ui.LHA = checkBox(f2, "LHA", 120, 1440, 2175, 255, "Use LHA instead of t");
    ui.hideEquator = checkBox(f2, "hideEquator", 120, 1740, 1455, 255, "Hide ");
    ui.drawVertConstruct = checkBox(f2, "drawVertConstruct", 120, 2040, 2175, 255,
                                    "Hour Circle Construct");

    ui.horizonFrame = frame(this, "Frame3D1", 4800, 2280, 2310, 2415, "Horizon");
    QWidget* f1 = ui.horizonFrame;
    ui.znLabel = label(f1, "Label1", 120, 360, 735, 375, "Zn", true);
    ui.Z = textBox(f1, "Z", 120, 600, 615, 375);
    ui.zscroll = scrollBar(f1, "zscroll", 120, 1080, 1215, 255, Qt::Horizontal, 360);
    ui.hoLabel = label(f1, "Label2", 1080, 360, 735, 375, "Ho", true);
    ui.Ho = textBox(f1, "Ho", 1080, 600, 615, 375);
    ui.HScroll = scrollBar(f1, "HScroll", 1800, 360, 255, 975, Qt::Vertical, 180);
    ui.hideHorizon = checkBox(f1, "hideHorizon", 120, 1440, 735, 495, "Hide ");
    ui.distance = label(f1, "distance", 1080, 1560, 1095, 255, "Dist:");
    ui.distance->hide();
    ui.drawHrConstruct = checkBox(f1, "drawHrConstruct", 120, 1800, 2175, 495,
                                  "Vert Circle Construct");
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

    ui.lblTheta = label(pic, "lblTheta", 30, 15, 1920, 330, "theta", true);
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
