// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet a fresh window draws for the mid values and items of another.

#include <QImage>
#include "form1_fixture.h"

namespace varnabytest {

inline QImage freshSheet(Window& w)
{
    Window fresh;
    fresh.st().mid = w.st().mid;
    fresh.f().document().append(varnaby::itemRows(w.f().items()));
    fresh.f().drawSheet();
    return fresh.image().copy();
}

} // namespace varnabytest
