// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at the diagram: the guide line, the read-out, and setting Z and t with a
// modifier key held.
#include "orlinde/form1.h"

#include "orlinde/displaymodes.h"
#include "sphere/angletext.h"
#include "sphere/pointerreading.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"

namespace orlinde {

void Form1::picMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y)
{
    ui.pic->setPointer(platform::PictureBox::Pointer::Crosshair);
    ui.guideLine->setPoints(st.diagCenterX, st.diagCenterY, x, y);
    ui.guideLine->show();
    ui.lblTheta->show();
    trackPointer(float(ui.guideLine->x1()), float(ui.guideLine->y1()), float(x), float(y), button, modifiers);
}

void Form1::picMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y)
{
    ui.guideLine->setPoints(ui.guideLine->x1(), ui.guideLine->y1(), x, y);
    trackPointer(float(ui.guideLine->x1()), float(ui.guideLine->y1()), float(ui.guideLine->x2()),
                 float(ui.guideLine->y2()), buttons, modifiers);
}

void Form1::picMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, double, double)
{
    ui.guideLine->hide();
    ui.lblTheta->hide();
}

void Form1::trackPointer(float x1, float y1, float x2, float y2, Qt::MouseButtons buttons,
                         Qt::KeyboardModifiers modifiers)
{
    // The left button alone (or none, while moving) reads the azimuth; the right or the
    // middle one, with or without the left, the hour angle. Any modifier key sets it.
    if (!(buttons & (Qt::RightButton | Qt::MiddleButton))) {
        const QString zn = sphere::azimuthReading(sphere::pointerAngle(x1, y1, x2, y2));
        ui.lblTheta->setCaption(tr("Zn=%1").arg(zn));
        if (modifiers != Qt::NoModifier)
            ui.Z->setText(zn);
        return;
    }
    // On the time diagram the pointed direction is itself the hour angle, west positive
    // as the hands are drawn; on the meridian plane it is counted from Q towards Pn.
    double p;
    if (inputs_.displayMode() == DisplayMode::Time) {
        p = sphere::timeDiagramAngle(x1, y1, x2, y2);
    } else {
        const double aQ = 90.0 + double(inputs_.latitude());
        p = aQ - double(sphere::pointerAngle(x1, y1, x2, y2));
    }
    const QString t = sphere::meridianAngleReading(p);
    ui.lblTheta->setCaption(tr("t=%1").arg(t));
    // A W/E text is a meridian angle in either state of the LHA box.
    if (modifiers != Qt::NoModifier)
        ui.t->setText(t);
}

} // namespace orlinde
