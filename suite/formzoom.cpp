// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/formzoom.h"

#include <algorithm>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include "platform/controls/formscale.h"
#include "platform/controls/twips.h"
#include "platform/picturebox.h"
#include "platform/settings.h"
#include "suite/screenfit.h"
#include "suite/zoomsteps.h"

namespace suite {

namespace {

// A widget's font as designed, kept on it the first time the zoom sees it.
constexpr char designedFontProperty[] = "suiteDesignedFont";
constexpr char ownSizeProperty[] = "suiteOwnFontSize";

// The widgets of the form's own window: not its dialogs, menus or other windows.
QList<QWidget*> formWidgets(QWidget* form)
{
    QList<QWidget*> all = form->findChildren<QWidget*>();
    all.erase(std::remove_if(all.begin(), all.end(), [form](QWidget* w) { return w->window() != form->window(); }),
              all.end());
    return all;
}

void recordFont(QWidget* w, bool isForm)
{
    if (w->property(designedFontProperty).isValid())
        return;
    // A picture box's font is its drawing's: the drawing is zoomed through its pixels, so
    // the box keeps its designed font and stops inheriting the form's zoomed one.
    if (qobject_cast<platform::PictureBox*>(w) && !w->testAttribute(Qt::WA_SetFont))
        w->setFont(w->font());
    const bool ownSize = w->testAttribute(Qt::WA_SetFont) && (w->font().resolveMask() & QFont::SizeResolved);
    w->setProperty(designedFontProperty, w->font());
    w->setProperty(ownSizeProperty, ownSize || isForm);
    if (isForm && !ownSize)
        w->setProperty("suiteFormFontInherited", true);
}

void zoomFont(QWidget* w, double zoom)
{
    if (qobject_cast<platform::PictureBox*>(w) || !w->property(ownSizeProperty).toBool())
        return;
    if (zoom == 1.0 && w->property("suiteFormFontInherited").toBool()) {
        w->setFont(QFont());   // back to inheriting, as designed
        return;
    }
    w->setFont(zoomedFont(w->property(designedFontProperty).value<QFont>(), zoom));
}

} // namespace

FormZoom::FormZoom(QWidget* form, StartZoom start) : QObject(form), form_(form), designed_(form->size())
{
    setObjectName(QStringLiteral("formZoom"));
    struct Entry {
        QAction** action;
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
    };
    const Entry entries[] = {
        {&in_, "actionZoomIn", QT_TRANSLATE_NOOP("suite::WindowActions", "Zoom In"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {&out_, "actionZoomOut", QT_TRANSLATE_NOOP("suite::WindowActions", "Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {&reset_, "actionZoomReset", QT_TRANSLATE_NOOP("suite::WindowActions", "Zoom 100 %"), {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    };
    for (const Entry& e : entries) {
        *e.action = new QAction(QCoreApplication::translate("suite::WindowActions", e.text), form);
        (*e.action)->setObjectName(QLatin1String(e.name));
        (*e.action)->setShortcuts(e.keys);
        (*e.action)->setShortcutContext(Qt::WindowShortcut);
        form->addAction(*e.action);
    }
    connect(in_, &QAction::triggered, this, [this] { setZoomPercent(nextZoomStep(percent_)); });
    connect(out_, &QAction::triggered, this, [this] { setZoomPercent(previousZoomStep(percent_)); });
    connect(reset_, &QAction::triggered, this, [this] { setZoomPercent(100); });

    // Resizable, but never below the design (a designed fixed size is lifted).
    form->setMinimumSize(designed_);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form->installEventFilter(this);
    apply(100, form->size());
    if (start == StartZoom::Designed)
        return;
    // The kept zoom is what the settings hold already: going back to it writes nothing
    // (a write would read the settings file a second time and write it again).
    if (const std::optional<int> kept = platform::savedZoomPercent(form->objectName()); kept && isZoomStep(*kept))
        showStep(*kept, Keep::Asked);
}

void FormZoom::setZoomPercent(int percent) { showStep(percent, Keep::Shown); }

void FormZoom::showStep(int percent, Keep keep)
{
    // Never larger than the screen: the largest step that fits there instead.
    const int step = std::min(stepAtOrBelow(percent), largestStepThatFits(designed_, roomOnScreen()));
    const QSize size = zoomedSize(designed_, step);
    form_->resize(size);
    // A hidden window hears of its size only when shown: the form is zoomed now.
    apply(step, size, keep);
    keepOnScreen();
}

QSize FormZoom::roomOnScreen() const
{
    const QScreen* screen = form_->screen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QRect frame = form_->frameGeometry();
    const QRect client = form_->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    return clientRoom(screen->availableGeometry(), margins);
}

void FormZoom::keepOnScreen()
{
    const QScreen* screen = form_->screen();
    if (!screen || !form_->isWindow())
        return;
    const QRect frame = form_->frameGeometry();
    const QPoint at = placedWithin(frame, screen->availableGeometry());
    if (at != frame.topLeft())
        form_->move(at);   // a window's move places its frame
}

bool FormZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != form_ || applying_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        apply(std::min(largestStepThatFits(designed_, size), largestStepThatFits(designed_, roomOnScreen())), size);
    } else if (event->type() == QEvent::Show) {
        // Shown, the window has its frame and its screen: a zoom kept from a larger
        // screen, or a place off this one, is put right now.
        if (zoomedSize(designed_, percent_).width() > roomOnScreen().width() ||
            zoomedSize(designed_, percent_).height() > roomOnScreen().height())
            showStep(percent_, Keep::Asked);
        else
            keepOnScreen();
    }
    return QObject::eventFilter(watched, event);
}

void FormZoom::apply(int percent, QSize windowSize, Keep keep)
{
    if (percent == percent_ && windowSize == appliedFor_)
        return;
    applying_ = true;
    const bool changed = percent != percent_;
    percent_ = percent;
    appliedFor_ = windowSize;
    const double z = zoom();
    const QSize zoomed = zoomedSize(designed_, percent);
    const QPoint origin(std::max(0, (windowSize.width() - zoomed.width()) / 2),
                        std::max(0, (windowSize.height() - zoomed.height()) / 2));
    platform::setFormScale(form_, {z, origin});

    const QList<QWidget*> widgets = formWidgets(form_);
    recordFont(form_, true);
    for (QWidget* w : widgets)
        recordFont(w, false);
    zoomFont(form_, z);
    for (QWidget* w : widgets) {
        zoomFont(w, z);
        platform::placeAgain(w);
        if (auto* box = qobject_cast<platform::PictureBox*>(w))
            box->setZoom(z);
    }
    // Line and shape controls draw in the form's units at every paint.
    form_->update();
    applying_ = false;

    // Zoom In only while the next step fits on the screen.
    in_->setEnabled(percent_ < zoomStepsPercent.back() &&
                    nextZoomStep(percent_) <= largestStepThatFits(designed_, roomOnScreen()));
    out_->setEnabled(percent_ > zoomStepsPercent.front());
    if (changed) {
        if (keep == Keep::Shown && !form_->objectName().isEmpty() &&
            !platform::saveZoomPercent(form_->objectName(), percent_))
            qWarning("The zoom could not be kept in the settings file.");
        emit zoomChanged(z);
    }
}

} // namespace suite
