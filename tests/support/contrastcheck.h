// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How readable a window's texts are: each text control's ink against what is behind it,
// measured on the window as drawn (its grab), by the contrast ratio of the common
// accessibility guideline: (L1 + 0.05) / (L2 + 0.05) of the relative luminances.
//
// Within a control's text area the commonest colour is taken for the background and the
// pixel that differs most from it for the ink; a text drawn in its background's colour
// then measures 1 : 1.

#include <QColor>
#include <QPalette>
#include <vector>
#include <QStringList>

class QWidget;

namespace testsupport {

double contrastRatio(const QColor& a, const QColor& b);

// A dark palette of the kind desktops offer (light text on near-black faces).
QPalette darkPalette();

// "objectName 2.3" for each visible, enabled text control of the window, named and
// holding a text, whose ink meets its background below `minimum`, except the controls `exempt`
// names.
QStringList textsBelowContrast(QWidget* window, double minimum, const QStringList& exempt = {});

// The palettes the windows are measured under: the default one, a dark one, and the dark
// one applied while the windows are open (they are made under the default first).
struct PaletteCase {
    const char* palette;
    QPalette colours;
    bool changedWhileOpen;
};
std::vector<PaletteCase> paletteCases();

// With the environment variable `folderVariable` naming a folder, the window as drawn is
// saved there as `file` (PNG), for a person to look at; nothing otherwise.
void saveWindowPicture(QWidget* window, const char* folderVariable, const QString& file);

// Applies `palette` to the application for its life, and the one before after it.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette);
    ~ScopedPalette();
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette before_;
};

} // namespace testsupport
