// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's texts stay readable under the desktop's palette, light or dark, also when
// the palette changes while a window is open. With TALLOWIN_SCREENSHOT_DIR set, each
// window under the dark palette is saved there.
#include <optional>
#include <gtest/gtest.h>
#include "windowcases.h"
#include "support/contrastcheck.h"

using namespace quiztest;

namespace {

TEST(QuizPalette, EveryTextIsReadableUnderTheDefaultAndADarkPalette)
{
    // The pictures' names, in the order of the window cases.
    const char* const pictures[] = {"menu", "coordinates", "horizons", "meridian"};
    for (const testsupport::PaletteCase& p : testsupport::paletteCases()) {
        for (std::size_t k = 0; k < windowCases().size(); ++k) {
            const WindowCase& c = windowCases()[k];
            std::optional<testsupport::ScopedPalette> scoped;
            if (!p.changedWhileOpen)
                scoped.emplace(p.colours);
            CaseWindow w(c);
            if (p.changedWhileOpen)
                scoped.emplace(p.colours);
            EXPECT_EQ(testsupport::textsBelowContrast(w.window.get(), 4.5).join(QLatin1String(", ")).toStdString(), "")
                << c.form << " under the " << p.palette << " palette";
            if (!p.changedWhileOpen && p.colours == testsupport::darkPalette() && k < std::size(pictures))
                testsupport::saveWindowPicture(w.window.get(), "TALLOWIN_SCREENSHOT_DIR",
                                               QStringLiteral("tallowin-%1-dark.png").arg(QLatin1String(pictures[k])));
        }
    }
}

} // namespace
