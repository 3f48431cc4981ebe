// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box's description on demand: its accessibility interface makes the
// description when an assistive technology (or anything reading through the interface)
// asks, so changes nobody listens to cost nothing.
#include "platform/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {

namespace {

class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            static_cast<PictureBox*>(widget())->refreshAccessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// Qt owns what a factory returns (its cache deletes it with the object).
QAccessibleInterface* pictureBoxInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("platform::PictureBox") || !object)
        return nullptr;
    return new PictureBoxAccessible(static_cast<PictureBox*>(object));
}

} // namespace

// Before any box is asked for its interface, so every box has this one.
void PictureBox::installAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureBoxInterface);
        return true;
    }();
    (void)installed;
}

void PictureBox::setAccessibleDescriber(std::function<QString()> describe)
{
    describer_ = std::move(describe);
    if (!describer_)
        return;
    descriptionStale_ = true;
    refreshAccessibleDescription();
}

void PictureBox::descriptionChanged()
{
    descriptionStale_ = true;
    if (QAccessible::isActive())
        refreshAccessibleDescription();
}

void PictureBox::refreshAccessibleDescription()
{
    if (!descriptionStale_ || !describer_)
        return;
    descriptionStale_ = false;
    const QString text = describer_();
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

} // namespace platform
