// SPDX-License-Identifier: GPL-3.0-or-later
// The plotting sheet under the monkey, with the self-test button shown. After every
// settled event the screen is back at its own scale, the mid values are ones the sheet
// can be laid out for, and the list, symbol and reference read-outs are in range.
#include <cmath>
#include <memory>
#include <QApplication>
#include <gtest/gtest.h>
#include "monkey/monkey.h"
#include "varnaby/form1.h"
#include "varnaby/sheetgeometry.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"

namespace {

class SheetTarget : public monkey::Target {
public:
    void begin(monkey::Monkey&) override
    {
        form_ = std::make_unique<varnaby::Form1>(QStringLiteral("TEST"));
        form_->hooks().quit = [this] { ++quits_; };
        form_->show();
    }

    QWidget* window() override { return form_.get(); }

    QString check(QWidget*) override
    {
        const varnaby::Form1State& st = form_->state();
        const varnaby::Form1Controls& ui = form_->controls();
        if (st.sheet.sheetScale != 2.3f)
            return QStringLiteral("the screen sheet is left at scale %1").arg(double(st.sheet.sheetScale));
        if (!(varnaby::clampMidLat(st.mid.midLat) == st.mid.midLat))
            return QStringLiteral("mid latitude %1 is out of range").arg(double(st.mid.midLat));
        if (!(varnaby::normalizeLon(st.mid.midLon) == st.mid.midLon))
            return QStringLiteral("mid longitude %1 is out of range").arg(double(st.mid.midLon));
        if (!varnaby::plotSymbolOf(int(st.symbol)))
            return QStringLiteral("symbol index %1").arg(int(st.symbol));
        if (st.refBearing < 0 || st.refBearing > 360)
            return QStringLiteral("bearing %1").arg(st.refBearing);
        if (!(st.refRange >= 0) && !std::isnan(st.refRange))
            return QStringLiteral("range %1").arg(double(st.refRange));
        if (ui.plotList->listIndex() < -1 || ui.plotList->listIndex() >= ui.plotList->listCount())
            return QStringLiteral("list index %1 of %2 rows")
                .arg(ui.plotList->listIndex())
                .arg(ui.plotList->listCount());
        return {};
    }

private:
    std::unique_ptr<varnaby::Form1> form_;
    int quits_ = 0;
};

TEST(Monkey, Varnaby)
{
    SheetTarget target;
    monkey::Monkey m(QStringLiteral("varnaby"), monkey::Settings::fromEnvironment(2000), target);
    const QString failure = m.run();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

} // namespace
