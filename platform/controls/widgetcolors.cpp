// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/widgetcolors.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include "platform/controls/label.h"

namespace platform {

namespace {

// The colours a control was given, kept on it so that they can be resolved again
// against a new palette.
const char backProperty[] = "platformBackColor";
const char foreProperty[] = "platformForeColor";

// The guideline's least contrast for text; a system-coloured text on a fixed face, or a
// fixed text on a dark system face, is brought to it.
constexpr double readableContrast = 4.5;
// Faces darker than this were not what the fixed text colours were chosen for.
constexpr double darkFaceLuminance = 0.4;

// Boxes that hold text paint their face in the Base role; every other control and the
// forms paint it in Window (and buttons in Button).
bool isTextBoxKind(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
           || qobject_cast<const QComboBox*>(w);
}

bool isButtonKind(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) != nullptr;
}

// Labels and check boxes standing in a frame: by default they show the frame's own
// background through them, whatever colour the frame is given, rather than a
// button-face rectangle of their own.
bool showsFrameThrough(const QWidget* w)
{
    const bool kind = qobject_cast<const Label*>(w) || qobject_cast<const QCheckBox*>(w);
    return kind && qobject_cast<const QGroupBox*>(w->parentWidget());
}

std::optional<Color> kept(const QWidget* w, const char* property)
{
    const QVariant v = w->property(property);
    if (!v.isValid())
        return std::nullopt;
    return Color(v.toUInt());
}

// The colour behind w's text, as given: its own face, or for a control that shows what
// is behind it, the nearest face of its parents; the window background when none was
// given.
Color faceBehind(const QWidget* w)
{
    for (const QWidget* at = w; at; at = at->parentWidget()) {
        const auto* label = qobject_cast<const Label*>(at);
        const bool seeThrough = label && label->isTransparent();
        if (const std::optional<Color> face = kept(at, backProperty); face && !seeThrough)
            return *face;
    }
    return buttonFace;
}

double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour to draw `fore` in on `back`. Colours both fixed, or both the
// palette's, are drawn as they are. A palette text on a fixed face (a form given its own
// colour) is the palette's while it reads there, else black or white, whichever reads
// better. A fixed text on a dark palette face is lightened, keeping its hue, until it
// reads.
QColor readableFore(Color fore, Color back)
{
    const QColor text = toQColor(fore);
    const QColor face = toQColor(back);
    if (isSystemColor(fore) == isSystemColor(back) || contrast(text, face) >= readableContrast)
        return text;
    if (isSystemColor(fore)) {
        const QColor black(Qt::black), white(Qt::white);
        return contrast(black, face) >= contrast(white, face) ? black : white;
    }
    if (luminance(face) >= darkFaceLuminance)
        return text;
    QColor lighter = text.toHsl();
    for (int l = lighter.lightness(); l <= 255 && contrast(lighter, face) < readableContrast; l += 5)
        lighter.setHsl(lighter.hslHue(), lighter.hslSaturation(), std::min(l, 255));
    return lighter.toRgb();
}

void applyFace(QWidget* w, Color c)
{
    const QColor q = toQColor(c);
    QPalette pal = w->palette();
    if (isTextBoxKind(w)) {
        pal.setColor(QPalette::Base, q);
        pal.setColor(QPalette::Button, q);   // the face of a pick-only combo box
    } else if (isButtonKind(w)) {
        pal.setColor(QPalette::Button, q);
        pal.setColor(QPalette::Window, q);
    } else {
        pal.setColor(QPalette::Window, q);
    }
    w->setPalette(pal);
}

void applyText(QWidget* w)
{
    const std::optional<Color> fore = kept(w, foreProperty);
    if (!fore)
        return;
    const QColor q = readableFore(*fore, faceBehind(w));
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, q);
    pal.setColor(QPalette::Text, q);
    pal.setColor(QPalette::ButtonText, q);
    w->setPalette(pal);
}

// Resolves every control's given colours again when the desktop's palette changes, so
// that the palette's colours follow it and the texts stay readable.
class PaletteFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt tells the application; every control then resolves its own colours, its
        // text against the face behind it as the new palette gives it.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp) {
            for (QWidget* w : QApplication::allWidgets()) {
                if (const std::optional<Color> back = kept(w, backProperty))
                    applyFace(w, *back);
                applyText(w);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void followPaletteChanges()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new PaletteFollower(qApp));   // owned by the application
}

} // namespace

void setBackColor(QWidget* w, Color c)
{
    if (!w)
        return;
    followPaletteChanges();
    w->setProperty(backProperty, QVariant::fromValue(uint(c)));
    applyFace(w, c);
    const auto* label = qobject_cast<const Label*>(w);
    if (!(label && label->isTransparent()) && !isTextBoxKind(w))
        w->setAutoFillBackground(true);
    applyText(w);
    for (QWidget* child : w->findChildren<QWidget*>())
        applyText(child);
}

void setForeColor(QWidget* w, Color c)
{
    if (!w)
        return;
    followPaletteChanges();
    w->setProperty(foreProperty, QVariant::fromValue(uint(c)));
    applyText(w);
}

void applyDefaultColors(QWidget* w)
{
    if (!w)
        return;
    if (showsFrameThrough(w)) {
        // No colour of its own: the palette's background comes from the frame.
        w->setAutoFillBackground(false);
        setForeColor(w, windowText);
        return;
    }
    setBackColor(w, isTextBoxKind(w) ? windowBackground : buttonFace);
    setForeColor(w, windowText);
}

void refreshTextColor(QWidget* w)
{
    if (w)
        applyText(w);
}

void greyWhenDisabled(QWidget* w)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    const QColor grey(128, 128, 128);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    pal.setColor(QPalette::Disabled, QPalette::Text, grey);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    if (isTextBoxKind(w) && w->parentWidget())
        pal.setColor(QPalette::Disabled, QPalette::Base, w->parentWidget()->palette().color(QPalette::Window));
    w->setPalette(pal);
}

} // namespace platform
