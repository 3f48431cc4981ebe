// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/diagraminputs.h"

#include "sphere/angletext.h"
#include "sphere/bodynames.h"
#include "sphere/geometry.h"
#include "sphere/timetext.h"

namespace orlinde {

DiagramInputs::DiagramInputs(QObject* parent)
    : QObject(parent)
{
    // Reads the empty texts once, so that the numbers agree with them before the first setter is
    // called.
    readNumbers();
}

DiagramInputs::Edit::Edit(DiagramInputs& inputs)
    : in_(inputs)
{
    ++in_.editDepth_;
}

DiagramInputs::Edit::~Edit()
{
    // With two nested Edits the count goes from 2 to 1 without a signal, then to 0, where the
    // flush runs. The inputs must outlive the Edit.
    if (--in_.editDepth_ == 0)
        in_.flush();
}

bool DiagramInputs::setText(InputText field, const QString& text)
{
    QString& kept = texts_[std::size_t(field)];
    if (kept == text)
        return false;
    kept = text;
    // The number is renewed before the signal, so a slot reads text and number in step. Inside an
    // Edit the getters are current too; the signal alone waits.
    readNumbers(field);
    changedField();
    return true;
}

bool DiagramInputs::setChecked(InputCheck box, bool on)
{
    bool& kept = checks_[std::size_t(box)];
    if (kept == on)
        return false;
    kept = on;
    changedField();
    return true;
}

bool DiagramInputs::setLhaMode(bool on)
{
    if (lhaMode_ == on)
        return false;
    lhaMode_ = on;
    // The text of `t` is unchanged but stands for another angle once the box changes, so its
    // numbers are read again.
    readNumbers(InputText::T);
    changedField();
    return true;
}

bool DiagramInputs::setDisplayMode(DisplayMode mode)
{
    if (mode_ == mode)
        return false;
    mode_ = mode;
    changedField();
    return true;
}

sphere::MeridianOptions DiagramInputs::meridianOptions() const
{
    // HideEquator is not among these options; it is read through checked().
    sphere::MeridianOptions o;
    o.hideHorizon = checked(InputCheck::HideHorizon);
    o.ellipseMethod = checked(InputCheck::Ellipse);
    o.verticalConstruct = checked(InputCheck::VerticalConstruct);
    o.hourConstruct = checked(InputCheck::HourConstruct);
    return o;
}

void DiagramInputs::changedField()
{
    pending_ = true;
    if (editDepth_ == 0)
        flush();
}

void DiagramInputs::flush()
{
    if (!pending_)
        return;
    // Cleared before the signal: a slot that opened and ended an Edit without a change would
    // otherwise find it set and emit again, without end.
    pending_ = false;
    emit changed();
}

void DiagramInputs::readNumbers()
{
    // Relies on the InputText values running from 0 without gaps up to inputTextCount - 1.
    for (std::size_t k = 0; k < inputTextCount; ++k)
        readNumbers(InputText(k));
}

void DiagramInputs::readNumbers(InputText field)
{
    const QString& t = text(field);
    switch (field) {
    case InputText::Lat: latitude_ = sphere::signedLatitude(t); break;
    case InputText::Dec: declination_ = sphere::signedLatitude(t); break;
    case InputText::Z: azimuth_ = sphere::angleValue(t); break;
    case InputText::Ho: altitude_ = sphere::angleValue(t); break;
    case InputText::T:
        westHourAngle_ = sphere::toFloatAngle(sphere::westwardHourAngle(t, lhaMode_));
        // West positive in either state of the LHA box, so an LHA of 300 is the hand of 060E.
        time_.tW = sphere::westMeridianAngle(t, lhaMode_);
        break;
    case InputText::Lon: time_.lonE = sphere::eastLongitude(t); break;
    case InputText::Body:
        time_.body = t;
        // Renewed with the body, so the two never disagree.
        star_ = sphere::isStar(time_.body);
        break;
    case InputText::Sha: time_.sha = sphere::angleValue(t); break;
    case InputText::Ut: time_.utHours = sphere::utHours(t); break;
    }
}

QString tLabelCaption(const DiagramInputs& inputs)
{
    // Tested first, so the LHA box does not affect the caption in great-circle mode.
    if (inputs.displayMode() == DisplayMode::GreatCircle)
        return QCoreApplication::translate("orlinde::Form1", "DLo");
    return inputs.lhaMode() ? QCoreApplication::translate("orlinde::Form1", "LHA") : QCoreApplication::translate("orlinde::Form1", "t");
}

} // namespace orlinde
