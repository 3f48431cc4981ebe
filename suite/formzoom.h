// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zoom of a designed form: the window's actions actionZoomIn (Ctrl++, Ctrl+=),
// actionZoomOut (Ctrl+-) and actionZoomReset (Ctrl+0) step through zoomStepsPercent,
// and dragging the window's edge picks the largest step that fits, the design centred
// in the rest (the form's own background). Every control placed with platform::place()
// is placed again at the zoom, the fonts go to their designed point sizes times the
// zoom, the line and shape controls follow their containers, and the picture boxes get
// the zoom (platform::PictureBox::setZoom): their owners draw them again on
// zoomChanged(), so each picture is a fresh drawing at its new size. The window never
// gets smaller than its designed size. The zoom is kept in the settings under the
// form's objectName and comes back when the window is made again, unless the window is
// asked for at its designed size (a screenshot or an export, which must not change what
// the user keeps).

#include <QObject>
#include <QSize>

class QAction;
class QWidget;

namespace suite {

// Where a window's zoom starts: as the settings kept it, or at 100 %.
enum class StartZoom { Kept, Designed };

class FormZoom : public QObject {
    Q_OBJECT
public:
    // form is built and at its designed client size (suite::placeWindow); the zoom is
    // its child and lives as long as it.
    explicit FormZoom(QWidget* form, StartZoom start = StartZoom::Kept);

    int zoomPercent() const { return percent_; }
    double zoom() const { return percent_ / 100.0; }
    QSize designedSize() const { return designed_; }
    // Goes to a step (others are taken to the nearest step below) and makes the window
    // that step's size.
    void setZoomPercent(int percent);

    QAction* zoomInAction() const { return in_; }
    QAction* zoomOutAction() const { return out_; }
    QAction* zoomResetAction() const { return reset_; }

signals:
    void zoomChanged(double zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a zoom step reached is written to the settings, or is the one they hold.
    enum class Keep { Save, AsKept };
    void goToStep(int step, Keep keep);
    void apply(int percent, QSize windowSize);

    QWidget* form_;
    QSize designed_;
    int percent_ = 100;
    QSize appliedFor_;
    bool applying_ = false;
    bool savesZoom_ = true;
    QAction* in_;
    QAction* out_;
    QAction* reset_;
};

} // namespace suite
