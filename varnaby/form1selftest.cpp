// SPDX-License-Identifier: GPL-3.0-or-later
// The self-test: a ring of 33 clicks that fills the fields and presses the buttons as a
// user would, in the four neighbourhoods where signs and wrap-arounds matter. Nothing
// is compared; the user judges the drawing.
#include "varnaby/form1.h"

#include <optional>
#include "platform/controls/button.h"
#include "numbers/numberformat.h"
#include "platform/controls/textbox.h"

namespace varnaby {

namespace {

// Degrees, minutes and hemisphere of a latitude and a longitude, as typed.
struct Place {
    const char *latDeg, *latMin, *latNam;
    const char *lonDeg, *lonMin, *lonNam;
};

// One even step. A symbol plots with that symbol (the pictures stay); pressPlot
// plots with the symbol in use. Odd steps press Intercept.
struct EvenStep {
    int step;
    bool clear;
    const char* message;
    std::optional<Place> mid;
    bool flipHemispheres;   // press latNam and lonNam, then apply both
    Place entry;
    std::optional<PlotSymbol> symbol;
    bool pressPlot;
};

const EvenStep kSteps[] = {
    {0, true, QT_TRANSLATE_NOOP("varnaby::Form1", "Testing @Equator and Prime Meridian"), Place{"0", "0", "N", "0", "0", "W"}, false,
     {"0", "10", "N", "0", "10", "W"}, std::nullopt, true},
    {2, false, nullptr, std::nullopt, false, {"0", "10", "S", "0", "10", "W"}, PlotSymbol::Fix, false},
    {4, false, nullptr, std::nullopt, false, {"0", "10", "S", "0", "10", "E"}, PlotSymbol::DeadReckoning, false},
    {6, false, nullptr, std::nullopt, false, {"0", "10", "N", "0", "10", "E"}, PlotSymbol::Estimated, false},
    {8, true, QT_TRANSLATE_NOOP("varnaby::Form1", "Testing in North/West"), Place{"38", "0", "N", "122", "0", "W"}, false,
     {"38", "10", "N", "122", "10", "W"}, PlotSymbol::Known, false},
    {10, false, nullptr, Place{"38", "0", "N", "122", "0", "W"}, false, {"37", "50", "N", "122", "10", "W"}, PlotSymbol::Dot, false},
    {12, false, nullptr, std::nullopt, false, {"37", "50", "N", "121", "50", "W"}, std::nullopt, true},
    {14, false, nullptr, std::nullopt, false, {"38", "10", "N", "121", "50", "W"}, std::nullopt, true},
    {16, true, QT_TRANSLATE_NOOP("varnaby::Form1", "Testing in South/East"), std::nullopt, true, {"38", "10", "S", "122", "10", "E"}, PlotSymbol::Fix, false},
    {18, false, nullptr, std::nullopt, false, {"37", "50", "S", "122", "10", "E"}, PlotSymbol::DeadReckoning, false},
    {20, false, nullptr, std::nullopt, false, {"37", "50", "S", "121", "50", "E"}, PlotSymbol::Estimated, false},
    {22, false, nullptr, std::nullopt, false, {"38", "10", "S", "121", "50", "E"}, PlotSymbol::Known, false},
    {24, true, QT_TRANSLATE_NOOP("varnaby::Form1", "Testing @Equator and International Date Line"), Place{"0", "0", "N", "180", "0", "W"}, false,
     {"0", "10", "N", "179", "50", "W"}, PlotSymbol::Dot, false},
    {26, false, nullptr, std::nullopt, false, {"0", "10", "S", "179", "50", "W"}, std::nullopt, true},
    {28, false, nullptr, std::nullopt, false, {"0", "10", "S", "179", "50", "E"}, std::nullopt, true},
    {30, false, nullptr, std::nullopt, false, {"0", "10", "N", "179", "50", "E"}, PlotSymbol::Fix, false},
};

constexpr int kLastStep = 31;

QString text(const char* s) { return QString::fromLatin1(s); }

} // namespace

void Form1::selfTestStep()
{
    ui.intDirection->setCaption(QStringLiteral("T"));
    ui.azimuth->setText(QStringLiteral("45"));
    ui.intercept->setText(QStringLiteral("5"));

    // The script's own items are no work to save: a plot saved before a step (or cleared
    // by it) counts as saved after it.
    bool ownPlot = !hasUnsavedWork();
    const int n = st.testStep;
    if (n < 0 || n > kLastStep) {
        st.testStep = -1;
    } else if (n % 2 == 1) {
        ui.PlotIntercept->press();
    } else {
        const EvenStep& step = kSteps[n / 2];
        if (step.clear) {
            ui.clearButton->press();
            ownPlot = true;
        }
        if (step.message)
            message(tr(step.message));
        if (step.mid) {
            const Place& m = *step.mid;
            ui.latNam->setCaption(text(m.latNam));
            ui.Lat[0]->setText(text(m.latDeg));
            ui.Lat[1]->setText(text(m.latMin));
            ui.lonNam->setCaption(text(m.lonNam));
            ui.Lon[0]->setText(text(m.lonDeg));
            ui.Lon[1]->setText(text(m.lonMin));
            applyMidLat();
            applyMidLon();
        }
        if (step.flipHemispheres) {
            ui.latNam->press();
            ui.lonNam->press();
            applyMidLat();
            applyMidLon();
        }
        const Place& e = step.entry;
        ui.posLatNam->setCaption(text(e.latNam));
        ui.posLat[0]->setText(text(e.latDeg));
        ui.posLat[1]->setText(text(e.latMin));
        ui.posLonNam->setCaption(text(e.lonNam));
        ui.posLon[0]->setText(text(e.lonDeg));
        ui.posLon[1]->setText(text(e.lonMin));
        if (step.symbol) {
            st.symbol = *step.symbol;
            plotPositionEntry();
        }
        if (step.pressPlot)
            ui.plotPosition[0]->press();
    }
    // Its presses are no steps to undo either; a user's unsaved work among them stays
    // unsaved, its steps kept.
    if (ownPlot)
        history_.clear(snapshot());
    ++st.testStep;
    ui.cTest->setCaption(tr("Test(%1)").arg(numbers::signedText(int(st.testStep))));
}

} // namespace varnaby
