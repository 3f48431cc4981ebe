// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box's accessible description is made when it is asked for through the
// box's accessibility interface, once per change of what it describes.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include "platform/picturebox.h"

using platform::PictureBox;

namespace {

QString heard(PictureBox& box)
{
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
    return iface ? iface->text(QAccessible::Description) : QString();
}

} // namespace

TEST(PictureBoxDescription, IsMadeWhenAskedForAndOncePerChange)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    int made = 0;
    int value = 1;
    box.setAccessibleDescriber([&] {
        ++made;
        return QStringLiteral("value %1").arg(value);
    });
    EXPECT_EQ(made, 1) << "the describer makes the first description at once";
    EXPECT_EQ(box.accessibleDescription(), QStringLiteral("value 1"));
    const struct {
        int changes;     // changes of the value before the description is asked for
        int madeBefore;  // descriptions made by then, with no assistive technology listening
        int madeAfter;   // and once it has been asked for
        const char* heard;
    } rows[] = {
        {0, 1, 1, "value 1"},
        {3, 1, 2, "value 4"},
        {0, 2, 2, "value 4"},
        {1, 2, 3, "value 5"},
    };
    for (const auto& row : rows) {
        for (int k = 0; k < row.changes; ++k) {
            ++value;
            box.descriptionChanged();
        }
        if (!QAccessible::isActive())
            EXPECT_EQ(made, row.madeBefore) << "nothing is made while nobody asks";
        EXPECT_EQ(heard(box), QLatin1String(row.heard));
        EXPECT_EQ(made, row.madeAfter);
        EXPECT_EQ(box.accessibleDescription(), QLatin1String(row.heard)) << "the property holds what was heard";
    }
}
