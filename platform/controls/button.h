// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command button; the caption's "&&" shows as "&". press() is the code's way of
// pushing it: click() runs to its end before press() returns.

#include <QPushButton>

namespace platform {

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void press();

signals:
    void click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace platform
