// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/screenfit.h"

#include <algorithm>

namespace suite {

QSize clientRoom(const QRect& available, const QMargins& frame)
{
    return {std::max(0, available.width() - frame.left() - frame.right()),
            std::max(0, available.height() - frame.top() - frame.bottom())};
}

QPoint placedWithin(const QRect& frame, const QRect& available)
{
    // The far edge first, then the near one, so that the top left wins when both fail.
    const auto along = [](int at, int length, int start, int room) {
        at = std::min(at, start + room - length);
        return std::max(at, start);
    };
    return {along(frame.x(), frame.width(), available.x(), available.width()),
            along(frame.y(), frame.height(), available.y(), available.height())};
}

} // namespace suite
