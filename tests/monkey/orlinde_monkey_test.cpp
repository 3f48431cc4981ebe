// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window in each of its three modes under the monkey. After every settled
// event each text / bar pair agrees where the guard says it must: a text that maps onto
// its bar's range has the bar at that value. The labels, title and distance caption
// follow the display mode and the altitude text.
#include <memory>
#include <gtest/gtest.h>
#include "monkey/monkey.h"
#include "orlinde/displaymodes.h"
#include "orlinde/form1.h"
#include "sphere/angletext.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/label.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/textbox.h"

namespace {

using DisplayMode = orlinde::DisplayModeTexts;

class DiagramTarget : public monkey::Target {
public:
    explicit DiagramTarget(const DisplayMode& mode) : mode_(mode) {}

    void begin(monkey::Monkey&) override
    {
        form_ = std::make_unique<orlinde::Form1>();
        form_->hooks().quit = [this] { ++quits_; };
        form_->show();
        keepMode();
    }

    QWidget* window() override { return form_.get(); }

    QString check(QWidget*) override
    {
        const orlinde::Form1Controls& ui = form_->controls();
        const bool lha = ui.LHA->isTicked();
        for (const orlinde::AnglePair& pair : orlinde::anglePairs()) {
            const platform::TextBox* box = ui.*pair.box;
            const platform::ScrollBar* bar = ui.*pair.bar;
            const std::optional<int> wanted = pair.textToBar(box->text(), lha);
            if (wanted && bar->value() != *wanted)
                return QStringLiteral("%1 reads \"%2\" (bar value %3) but %4 stands at %5")
                    .arg(box->objectName(), box->text().left(40))
                    .arg(*wanted)
                    .arg(bar->objectName())
                    .arg(bar->value());
        }
        const DisplayMode& mode = orlinde::displayModeOf(ui.display->caption());
        if (ui.display->caption() != QLatin1String(mode.caption))
            return QStringLiteral("display shows the unknown mode \"%1\"").arg(ui.display->caption());
        const struct {
            const platform::Label* label;
            QString expected;
        } labels[] = {
            {ui.znLabel, QString::fromLatin1(mode.label1)},
            {ui.hoLabel, QString::fromLatin1(mode.label2)},
            {ui.decLabel, QString::fromLatin1(mode.label3)},
            {ui.latLabel, QString::fromLatin1(mode.label5)},
            {ui.tLabel, mode.showsDistance ? QStringLiteral("DLo") : lha ? QStringLiteral("LHA") : QStringLiteral("t")},
            {ui.distance, sphere::distanceCaption(ui.Ho->text())},
        };
        for (const auto& l : labels)
            if (l.label->caption() != l.expected)
                return QStringLiteral("%1 says \"%2\", not \"%3\", in the %4 mode")
                    .arg(l.label->objectName(), l.label->caption().left(40), l.expected.left(40), ui.display->caption());
        if (form_->windowTitle() != QLatin1String(mode.title))
            return QStringLiteral("the title is \"%1\" in the %2 mode").arg(form_->windowTitle(), ui.display->caption());
        if (ui.distance->isVisibleTo(form_.get()) != mode.showsDistance)
            return QStringLiteral("the distance is %1 in the %2 mode")
                .arg(mode.showsDistance ? "hidden" : "shown", ui.display->caption());
        keepMode();
        return {};
    }

private:
    // A click on `display` may leave the mode under test; the window is brought back
    // to it, through the same button, before the next event.
    void keepMode()
    {
        const orlinde::Form1Controls& ui = form_->controls();
        for (int k = 0; k < 3 && ui.display->caption() != QLatin1String(mode_.caption); ++k)
            ui.display->press();
    }

    const DisplayMode& mode_;
    std::unique_ptr<orlinde::Form1> form_;
    int quits_ = 0;
};

void runDiagram(const char* name, const DisplayMode& mode)
{
    DiagramTarget target(mode);
    monkey::Monkey m(QString::fromLatin1(name), monkey::Settings::fromEnvironment(2000), target);
    const QString failure = m.run();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

TEST(Monkey, OrlindeMeridian)
{
    runDiagram("orlinde-meridian", orlinde::displayModes[0]);
}

TEST(Monkey, OrlindeTime)
{
    runDiagram("orlinde-time", orlinde::displayModes[1]);
}

TEST(Monkey, OrlindeGreatCircle)
{
    runDiagram("orlinde-great-circle", orlinde::displayModes[2]);
}

} // namespace
