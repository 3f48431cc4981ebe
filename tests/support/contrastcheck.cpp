// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/contrastcheck.h"

#include <cmath>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

namespace testsupport {

namespace {

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. Values up to 10 take the straight
// branch (10 / 255 = 0.0392), 11 and above the power curve.
double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha plays no part.
double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The lighter colour goes on top, so the order of the arguments does not matter. White on black
// gives 1.05 / 0.05 = 21, equal colours give 1.
double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text a control shows, empty for one that shows none.
QString shownText(const QWidget* w)
{
    // A label holding a picture counts as textless, which makes the measurement skip it.
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().isNull() ? l->text() : QString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // The first cell stands for the whole view; one without a model or rows counts as textless.
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) {
        const QAbstractItemModel* m = v->model();
        return m && m->rowCount() > 0 ? m->index(0, 0).data().toString() : QString();
    }
    return {};
}

// Where the control's text is drawn, in its own coordinates: inside its frame and bevel,
// beside a check box's indicator, the caption strip of a frame.
QRect textArea(const QWidget* w)
{
    QRect r = w->rect();
    const int inset = 3;
    // Only the caption strip is measured, since the controls inside the frame would add their own
    // colours.
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return QRect(r.left() + inset, r.top(), r.width() - 2 * inset, g->fontMetrics().height());
    // Must come before the general button case, as both classes are also QAbstractButtons. The
    // indicator is cut off because its mark could pass for ink and hide an unreadable caption.
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const int indicator = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                              + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        return r.adjusted(indicator + 1, 1, -1, -1);
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // The scroll bar's width serves as the width of the drop-down arrow, which is kept out for
        // the same reason.
        const int arrow = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c);
        return r.adjusted(inset, inset, -inset - arrow, -inset);
    }
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
        return QRect(v->viewport()->mapTo(w, QPoint(0, 0)), v->viewport()->size()).adjusted(1, 1, -1, -1);
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w))
        return r.adjusted(inset + 1, inset, -inset - 1, -inset);
    return r;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    return ratio(a.rgb(), b.rgb());
}

QPalette darkPalette()
{
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xe6, 0xe6, 0xe6);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(QPalette::Shadow, Qt::black);
    // The calls above name no colour group and so set all of them; these must follow, or the
    // disabled greys would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x90, 0x90));
    return p;
}

QStringList textsBelowContrast(QWidget* window, double minimum, const QStringList& exempt)
{
    // One fixed pixel format with opaque alpha lets equal colours share one key in the count
    // below.
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = drawn.devicePixelRatio();
    QStringList low;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the control would show if the window did, so a window that
        // was never shown can be measured too.
        const QString name = w->objectName();
        // A disabled control is exempt, as the guideline exempts inactive components: it
        // is greyed on purpose.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || exempt.contains(name) || !w->isVisibleTo(window)
            || !w->isEnabled() || shownText(w).trimmed().isEmpty())
            continue;
        const QRect local = textArea(w);
        // The grab is in device pixels: at a ratio of 2, an area at (10, 5) of 40 x 12 becomes
        // (20, 10) of 80 x 24. Clipping to the picture keeps the pixel reads below within bounds.
        const QRect area = QRect(QPointF(QPointF(w->mapTo(window, local.topLeft())) * dpr).toPoint(), local.size() * dpr)
                               .intersected(drawn.rect());
        if (area.isEmpty())
            continue;
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[drawn.pixel(x, y)];
        QRgb background = 0;
        // Starts below any count so that the first colour is always taken; on a tie, the one the
        // hash yields first stays.
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        // The lowest possible ratio: an area of a single colour stays at 1.0.
        double best = 1.0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, ratio(it.key(), background));
        // The unrounded ratio is compared, so 4.46 against a minimum of 4.5 is listed, though it
        // prints as 4.5.
        if (best < minimum)
            low << name + QLatin1Char(' ') + QString::number(best, 'f', 1);
    }
    return low;
}

std::vector<PaletteCase> paletteCases()
{
    // The default is whatever palette the application has at the time of the call, so call this
    // before a ScopedPalette is in force.
    return {{"default", QApplication::palette(), false},
            {"dark", darkPalette(), false},
            {"dark (changed while open)", darkPalette(), true}};
}

void saveWindowPicture(QWidget* window, const char* folderVariable, const QString& file)
{
    // An unset variable and an empty one both read as empty and save nothing.
    const QString folder = qEnvironmentVariable(folderVariable);
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(file));
}

// The old palette is copied before the new one is set. Nested guards must end in reverse order, or
// an outer palette would be put back too early.
ScopedPalette::ScopedPalette(const QPalette& palette)
    : before_(QApplication::palette())
{
    QApplication::setPalette(palette);
}

ScopedPalette::~ScopedPalette()
{
    QApplication::setPalette(before_);
}

} // namespace testsupport
