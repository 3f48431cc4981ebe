// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/widgetcolors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include "platform/controls/label.h"

namespace platform {

namespace {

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

} // namespace

void setBackColor(QWidget* w, Color c)
{
    if (!w)
        return;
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
    const auto* label = qobject_cast<const Label*>(w);
    if (!(label && label->isTransparent()) && !isTextBoxKind(w))
        w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, Color c)
{
    if (!w)
        return;
    const QColor q = toQColor(c);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, q);
    pal.setColor(QPalette::Text, q);
    pal.setColor(QPalette::ButtonText, q);
    w->setPalette(pal);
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
