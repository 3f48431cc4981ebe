#include "platform/widgetcolors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include "platform/label.h"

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
    setBackColor(w, isTextBoxKind(w) ? systemColor(5) : systemColor(15));
    setForeColor(w, systemColor(8));
}

} // namespace platform
