// SPDX-License-Identifier: GPL-3.0-or-later
// The plotting window's texts stay readable under the desktop's palette, light or dark,
// also when the palette changes while it is open. With VARNABY_SCREENSHOTS set, the
// window under the dark palette is saved there.
#include <optional>
#include <gtest/gtest.h>
#include <QApplication>
#include "form1_fixture.h"
#include "support/contrastcheck.h"

using namespace varnabytest;

namespace {

TEST(VarnabyPalette, EveryTextIsReadableUnderTheDefaultAndADarkPalette)
{
    for (const testsupport::PaletteCase& p : testsupport::paletteCases()) {
        std::optional<testsupport::ScopedPalette> scoped;
        if (!p.changedWhileOpen)
            scoped.emplace(p.colours);
        Window w;
        w.addLine(QStringLiteral("L 1 0 N, Lo 1 0 W ,  1"));
        if (p.changedWhileOpen)
            scoped.emplace(p.colours);
        EXPECT_EQ(testsupport::textsBelowContrast(w.form.get(), 4.5).join(QLatin1String(", ")).toStdString(), "")
            << "under the " << p.palette << " palette";
        if (!p.changedWhileOpen && p.colours == testsupport::darkPalette())
            testsupport::saveWindowPicture(w.form.get(), "VARNABY_SCREENSHOTS", QStringLiteral("varnaby-dark.png"));
    }
}

} // namespace
