// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightwindow.h"

#include <QDate>
#include <QKeySequence>
#include <QAction>
#include "orlinde/diagraminputs.h"
#include "orlinde/guide.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/standardkeys.h"
#include "suite/windowactions.h"
#include "suite/tooltips.h"
#include "orlinde/sightcatalogue.h"
#include "orlinde/sightconditions.h"
#include "orlinde/fittedcaption.h"
#include "almanac/almanactext.h"
#include "orlinde/sightsheet.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/programenv.h"
#include <QSettings>

namespace orlinde {

namespace {

QString joinRows(const std::vector<SheetRow>& rows)
{
    QStringList lines;
    for (const SheetRow& r : rows)
        lines << r.label + QLatin1Char(' ') + r.value;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

SightWindow::SightWindow(DiagramInputs& inputs, QWidget* owner)
    : QWidget(owner, Qt::Window), inputs_(inputs), lastBody_(inputs.text(InputText::Body))
{
    buildControls();
    ui.sightDate->setText(QDate::currentDate().toString(Qt::ISODate));
    showKeptConditions();
    connectEvents();
    updateSight();
    // What the window starts with is kept already, or is the design's.
    kept_ = conditionsToKeep(st.texts, st.reading);
}

void SightWindow::showKeptConditions()
{
    const SightTexts texts = withKeptConditions(readTexts(), savedObservingConditions());
    ui.sightHeight->setText(texts.height);
    ui.sightHeightUnit->setText(texts.heightUnit);
    ui.sightIc->setText(texts.ic);
    ui.sightTemp->setText(texts.temp);
    ui.sightPressure->setText(texts.pressure);
}

void SightWindow::keepConditions()
{
    const ObservingConditions now = conditionsToKeep(st.texts, st.reading);
    if (sameConditions(now, kept_))
        return;
    if (!saveObservingConditions(now)) {
        // Once, not at every key: the fields work on, only the next run starts as designed.
        if (!keepFailed_) {
            keepFailed_ = true;
            hooks_.message(this, QStringLiteral("The height of eye, index correction, temperature and pressure "
                                                "cannot be kept for the next run: the settings file \"%1\" "
                                                "cannot be written.")
                                     .arg(platform::settingsStore().fileName()));
        }
        return;
    }
    keepFailed_ = false;
    kept_ = now;
}

SightWindow::~SightWindow()
{
    // The diagram's inputs outlive this window only by moments; no handler may run on a
    // window half gone.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    inputs_.disconnect(this);
}

void SightWindow::connectEvents()
{
    for (platform::TextBox* box : {ui.sightDate, ui.sightHs, ui.sightIc, ui.sightHeight, ui.sightTemp,
                                   ui.sightPressure})
        connect(box, &platform::TextBox::change, this, &SightWindow::updateSight);
    for (platform::ComboBox* box : {ui.sightHeightUnit, ui.sightLimb}) {
        connect(box, &platform::ComboBox::change, this, &SightWindow::updateSight);
        connect(box, &platform::ComboBox::click, this, &SightWindow::updateSight);
    }
    connect(&inputs_, &DiagramInputs::changed, this, &SightWindow::inputsChange);
    // After updateSight, so that the conditions are kept as they now read.
    for (platform::TextBox* box : {ui.sightIc, ui.sightHeight, ui.sightTemp, ui.sightPressure})
        connect(box, &platform::TextBox::change, this, &SightWindow::keepConditions);
    connect(ui.sightHeightUnit, &platform::ComboBox::change, this, &SightWindow::keepConditions);
    connect(ui.sightHeightUnit, &platform::ComboBox::click, this, &SightWindow::keepConditions);
    connect(ui.sightFill, &platform::Button::click, this, &SightWindow::sightFillClick);
    connect(ui.sightCopyLop, &platform::Button::click, this, &SightWindow::sightCopyLopClick);
    connect(ui.sightPrint, &platform::Button::click, this, &SightWindow::sightPrintClick);
    connectActions();
}

void SightWindow::connectActions()
{
    static const suite::WindowActionRow<SightWindow> rows[] = {
        {"actionShowOnDiagram", "Show on Diagram", "", "Write the computed triangle into the diagram window",
         &SightWindow::sightFillClick},
        {"actionCopyLop", "Copy LOP", "", "Copy the line of position for the plotting sheet",
         &SightWindow::sightCopyLopClick},
        {"actionPrint", "Print\u2026", "Ctrl+P", "Print the worked sight form", &SightWindow::sightPrintClick},
        {"actionPrintPreview", "Print Preview", "Ctrl+Shift+P", "The worked sight form in a preview",
         &SightWindow::printPreview},
    };
    const std::vector<QAction*> made = suite::addWindowActions<SightWindow>(*this, rows);
    suite::setToolTip(ui.sightPrint, made[2]);
    // A tool window: Esc closes it as well; Ctrl+Q is the diagram window's Quit.
    suite::addCloseAction(*this, suite::EscapeKey::Closes);
    suite::addQuitAction(*this);
    addGuideAction(*this, QStringLiteral("sight"));
    zoom_ = new suite::FormZoom(this);
    connect(zoom_, &suite::FormZoom::zoomChanged, this, &SightWindow::refitCaptions);
    suite::addAboutAction(this);
    suite::installActionMenu(this);
}

SightTexts SightWindow::readTexts() const
{
    SightTexts t;
    t.body = inputs_.text(InputText::Body);
    t.ut = inputs_.text(InputText::Ut);
    t.lat = inputs_.text(InputText::Lat);
    t.lon = inputs_.text(InputText::Lon);
    t.date = ui.sightDate->text();
    t.hs = ui.sightHs->text();
    t.ic = ui.sightIc->text();
    t.height = ui.sightHeight->text();
    t.heightUnit = ui.sightHeightUnit->text();
    t.limb = ui.sightLimb->text();
    t.temp = ui.sightTemp->text();
    t.pressure = ui.sightPressure->text();
    return t;
}

void SightWindow::updateSight()
{
    st.texts = readTexts();
    const auto& catalogue = shippedStarCatalogue();
    if (catalogue) {
        st.reading = readSight(st.texts, *catalogue);
    } else {
        st.reading = SightReading{};
        st.reading.error(SightField::Body) = QString::fromStdString(catalogue.error);
    }
    showReading();
}

void SightWindow::showReading()
{
    const SightReading& r = st.reading;
    setFittedCaption(*ui.sightAssumed, tr("Body %1   UT %2   Lat %3   Lon %4   (the diagram window's)")
                                           .arg(st.texts.body.trimmed(), st.texts.ut.trimmed(), st.texts.lat.trimmed(),
                                                st.texts.lon.trimmed()));
    ui.sightAssumed->setToolTip(ui.sightAssumed->caption());
    // The calm line lies over the row of the Body and UT refusals, which wait meanwhile.
    setFittedCaption(*ui.sightPrompt, r.prompt);
    ui.sightPrompt->setVisible(!r.prompt.isEmpty());
    // The whole refusal as the tip, since the caption may be cut; while the field reads,
    // what the place is for.
    const auto showError = [](platform::Label* e, const QString& text) {
        setFittedCaption(*e, text);
        e->setToolTip(text.isEmpty() ? QStringLiteral("Why the field beside does not read, when it does not") : text);
    };
    for (std::size_t k = 0; k < sightFieldCount; ++k) {
        const bool waits = !r.prompt.isEmpty() && (SightField(k) == SightField::Body || SightField(k) == SightField::Ut);
        showError(ui.errors[k], waits ? QString() : r.errors[k]);
    }
    // What the work refused (an apparent altitude below 0°) stands beside Hs.
    if (!r.workError.isEmpty())
        showError(ui.errors[std::size_t(SightField::Hs)], r.workError);

    // Each read-out as far as its own inputs read.
    const std::vector<SheetRow> almanacFigures = r.entry ? almanacRows(*r.entry) : std::vector<SheetRow>{};
    ui.sightGha->setCaption(rowValue(almanacFigures, QStringLiteral("GHA")));
    ui.sightDec->setCaption(rowValue(almanacFigures, QStringLiteral("Dec")));
    ui.sightSha->setCaption(rowValue(almanacFigures, QStringLiteral("SHA")));
    // GHA Aries for a star, whose GHA it makes with the SHA.
    const bool star = r.body && r.body->kind == almanac::BodyKind::Star;
    ui.sightGhaAries->setCaption(star ? rowValue(almanacFigures, QStringLiteral("GHA Aries")) : QString());
    ui.sightHp->setCaption(rowValue(almanacFigures, QStringLiteral("HP")));

    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const almanac::BodyKind kind = r.body ? r.body->kind : almanac::BodyKind::Star;
    ui.sightCorrections->setCaption(r.corrections ? joinRows(correctionRows(*r.corrections, kind)) : QString());
    ui.sightHo->setCaption(r.corrections ? text(almanac::formatDegreesMinutes(r.corrections->hoDegrees)) : QString());
    setFittedCaption(*ui.sightHoNote, r.corrections ? stepsNote(*r.corrections, kind) : QString());
    ui.sightLha->setCaption(r.lhaDegrees ? text(almanac::formatAngle360(*r.lhaDegrees)) : QString());
    ui.sightHc->setCaption(r.reduction ? text(almanac::formatDegreesMinutes(r.reduction->hcDegrees)) : QString());
    ui.sightZn->setCaption(r.reduction ? text(almanac::formatAzimuth(r.reduction->znDegrees)) : QString());
    ui.sightIntercept->setCaption(r.interceptMiles ? text(almanac::formatIntercept(*r.interceptMiles)) : QString());

    const std::optional<double> boxZn = boxDegrees(inputs_.text(InputText::Z));
    const std::optional<double> boxHo = boxDegrees(inputs_.text(InputText::Ho));
    ui.sightZnDiff->setCaption(r.reduction && boxZn ? znDifference(*boxZn, r.reduction->znDegrees) : QString());
    ui.sightHoDiff->setCaption(r.reduction && boxHo ? hoDifference(*boxHo, r.reduction->hcDegrees) : QString());
    // Why Copy LOP copied nothing answers that press; what it copied stays, naming its sight.
    if (lastCopiedLop_.isEmpty())
        setFittedCaption(*ui.sightCopied, QString());
}

void SightWindow::fillStarSha()
{
    const SightReading& r = st.reading;
    if (r.body && r.body->kind == almanac::BodyKind::Star && r.entry)
        if (const std::optional<QString> sha = diagramSha(*r.entry))
            inputs_.setText(InputText::Sha, *sha);
}

void SightWindow::inputsChange()
{
    updateSight();
    // After updateSight, so that the star's SHA is the one just worked.
    if (inputs_.text(InputText::Body) == lastBody_)
        return;
    lastBody_ = inputs_.text(InputText::Body);
    fillStarSha();
}

void SightWindow::refitCaptions()
{
    for (platform::Label* label : {ui.sightAssumed, ui.sightPrompt, ui.sightHoNote, ui.sightCopied})
        refitCaption(*label);
    for (platform::Label* e : ui.errors)
        refitCaption(*e);
}

void SightWindow::beep()
{
    hooks_.beep();
}

} // namespace orlinde
