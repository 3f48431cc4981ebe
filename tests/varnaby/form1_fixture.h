// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plotting window built in-process after its start-up, with its messages and beeps
// recorded instead of shown, and helpers that find sheet points on `pic`'s backing
// image (inner area, device pixels).

#include <memory>
#include <QImage>
#include <QPointF>
#include <QStringList>
#include "qstringprint.h"
#include "support/pixels.h"
#include "varnaby/form1.h"
#include "platform/controls/button.h"
#include "platform/surface/drawingsurface.h"
#include "platform/controls/listview.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"

namespace varnabytest {

using namespace pixeltest;

class Window {
public:
    explicit Window(const QString& commandLine = {})
        : form(std::make_unique<varnaby::Form1>(commandLine))
    {
        // The hooks are set once the form exists, so messages and beeps from its constructor are
        // not counted. From here on messages keep their order.
        form->hooks().message = [this](QWidget*, const QString& t) { messages << t; };
        form->hooks().beep = [this] { ++beeps; };
        // Quitting is only counted, which lets the test go on and look at the form afterwards.
        form->hooks().quit = [this] { ++quits; };
    }

    varnaby::Form1& f() { return *form; }
    const varnaby::Form1Controls& ui() const { return form->controls(); }
    varnaby::Form1State& st() { return form->state(); }
    // This refers to the live image; a test comparing before and after must take its own copy
    // first.
    const QImage& image() const { return ui().pic->image(); }

    // A sheet point (inches) in image pixels.
    QPointF pixel(QPointF inches) const
    {
        const platform::DrawingSurface& s = ui().pic->surface();
        return {s.toDeviceX(inches.x()), s.toDeviceY(inches.y())};
    }
    QPointF pixelOf(double lat, double lon) const
    {
        // Uses the sheet and mid point of the moment, so a point found before setMid or a load has
        // to be worked out again.
        return pixel(varnaby::latLonToSheet(form->state().sheet, form->state().mid, lat, lon));
    }
    bool inkNear(QPointF px, double r) const { return nearPixel(image(), px, r, isBlack); }

    void setEntry(const char* d1, const char* m1, const char* h, const char* d2, const char* m2, const char* k)
    {
        ui().posLat[0]->setText(d1);
        ui().posLat[1]->setText(m1);
        ui().posLatNam->setCaption(h);
        ui().posLon[0]->setText(d2);
        ui().posLon[1]->setText(m2);
        ui().posLonNam->setCaption(k);
    }
    QStringList entryTexts() const
    {
        return {ui().posLat[0]->text(), ui().posLat[1]->text(), ui().posLatNam->caption(),
                ui().posLon[0]->text(), ui().posLon[1]->text(), ui().posLonNam->caption()};
    }
    // A line added to the plot as a file or the clipboard brings it, without a step of
    // the history.
    void addLine(const QString& line) { form->document().append(varnaby::typedItem(line)); }
    void setCourse(const char* length, const char* dir, const char* az)
    {
        ui().intercept->setText(length);
        ui().intDirection->setCaption(dir);
        ui().azimuth->setText(az);
    }
    void setMid(const char* d1, const char* m1, const char* h, const char* d2, const char* m2, const char* k)
    {
        ui().latNam->setCaption(h);
        ui().Lat[0]->setText(d1);
        ui().Lat[1]->setText(m1);
        ui().lonNam->setCaption(k);
        ui().Lon[0]->setText(d2);
        ui().Lon[1]->setText(m2);
        form->applyMidLat();
        form->applyMidLon();
    }

    std::unique_ptr<varnaby::Form1> form;
    QStringList messages;
    int beeps = 0;
    int quits = 0;
};

// Gives 38 10 as 38.1667. Degrees must not be negative, since the minutes are always added: -38
// and 10 would give -37.83.
inline double minutes(double deg, double min) { return deg + min / 60.0; }

} // namespace varnabytest
