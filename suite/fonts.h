// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms were designed with Windows fonts that free systems lack. They are mapped to
// installed free fonts of near metrics, so text measures the same on every machine:
// "MS Sans Serif" to Liberation Sans, "MS Serif" to Liberation Serif, "Modern" (a plain
// stroke font) to DejaVu Sans. Horizontal hinting is off, so widths do not depend on a
// machine's hinting settings.

#include <QFont>
#include <QString>

namespace suite {

// Once after the QApplication exists: registers the substitutions and makes
// "MS Sans Serif" 8.25 the application's default font.
void installDesignFonts();

// The installed family that stands in for a designed one (others are returned as given).
QString substituteFamily(const QString& family);

QFont designFont(const QString& family, double points, bool bold);

} // namespace suite
