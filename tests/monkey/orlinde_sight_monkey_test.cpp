// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window under the monkey, beside its diagram window. After every settled
// event the window has read the texts its fields (the body as its kind names it) and
// the diagram window's shared fields hold now, it has a worked sight exactly when every field reads, and it shows
// Hc exactly when the fields Hc needs read.
#include <memory>
#include <gtest/gtest.h>
#include "monkey/monkey.h"
#include "orlinde/form1.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"

namespace {

class SightTarget : public monkey::Target {
public:
    void begin(monkey::Monkey&) override
    {
        form_ = std::make_unique<orlinde::Form1>();
        form_->hooks().quit = [this] { ++quits_; };
        form_->show();
        const orlinde::Form1Controls& ui = form_->controls();
        // Filled before open(), so the Sight window finds these texts in the shared fields from
        // the start. Lat keeps whatever the form gave it.
        ui.body->setText(QStringLiteral("Sun"));
        ui.UT->setText(QStringLiteral("12:00:00"));
        ui.lon->setText(QStringLiteral("24.3926E"));
        open();
    }

    QWidget* window() override
    {
        // A window not yet made and one that is hidden both count as closed, which sends the
        // monkey to restart().
        orlinde::SightWindow* s = form_->sightWindow();
        return s && s->isVisible() ? s : nullptr;
    }

    bool restart(monkey::Monkey&) override
    {
        open();
        return true;
    }

    QString check(QWidget*) override
    {
        const orlinde::SightWindow& s = *form_->sightWindow();
        const orlinde::SightState& st = s.state();
        const orlinde::SightControls& ui = s.controls();
        const orlinde::Form1Controls& main = form_->controls();
        const QString kind = ui.sightKind->text();
        const QString body = kind == QLatin1String("Noon") ? QStringLiteral("Sun")
                             : kind == QLatin1String("Polaris") ? QStringLiteral("Polaris")
                                                                : ui.sightBody->text();
        const struct {
            const char* name;
            QString read, now;
        } texts[] = {
            {"sightDate", st.texts.date, ui.sightDate->text()}, {"sightHs", st.texts.hs, ui.sightHs->text()},
            {"sightIc", st.texts.ic, ui.sightIc->text()},       {"sightLimb", st.texts.limb, ui.sightLimb->text()},
            {"sightBody", st.texts.body, body},                 {"sightUt", st.texts.ut, ui.sightUt->text()},
            {"Lat", st.texts.lat, main.Lat->text()},            {"lon", st.texts.lon, main.lon->text()},
        };
        for (const auto& t : texts)
            if (t.read != t.now)
                return QStringLiteral("the sight was worked from %1 \"%2\", which now holds \"%3\"")
                    .arg(QLatin1String(t.name), t.read.left(40), t.now.left(40));
        // A field not entered yet (the calm line) stops the work as a refusal does.
        bool refused = !st.reading.workError.isEmpty() || !st.reading.prompt.isEmpty();
        for (const QString& e : st.reading.errors)
            refused = refused || !e.isEmpty();
        if (refused == st.reading.work.has_value())
            return refused ? QStringLiteral("a worked sight beside a refusal") : QStringLiteral("no sight and no refusal");
        // Hc shows whenever its own inputs read, whatever else does not.
        if (st.reading.reduction.has_value() == ui.sightHc->caption().isEmpty())
            return QStringLiteral("Hc reads \"%1\" %2 a reduction")
                .arg(ui.sightHc->caption(), st.reading.reduction ? "with" : "without");
        if (st.reading.work && !st.reading.reduction)
            return QStringLiteral("a worked sight without its reduction");
        return {};
    }

private:
    void open()
    {
        form_->openSightWindow();
        // The window exists only after the call above. Setting the hook at each opening covers a
        // window that is reused as well as a new one.
        form_->sightWindow()->hooks().beep = [this] { ++beeps_; };
    }

    std::unique_ptr<orlinde::Form1> form_;
    int quits_ = 0;
    int beeps_ = 0;
};

TEST(Monkey, OrlindeSight)
{
    // Declared before the monkey, which keeps a reference to it and so must be destroyed first.
    SightTarget target;
    monkey::Monkey m(QStringLiteral("orlinde-sight"), monkey::Settings::fromEnvironment(2000), target);
    const QString failure = m.run();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

} // namespace
