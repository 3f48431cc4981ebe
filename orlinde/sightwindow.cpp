// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightwindow.h"

#include <QCoreApplication>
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
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/programenv.h"
#include <QSettings>

namespace orlinde {

namespace {

// Runs the sight form: an edit in a field leads to updateSight, which reads all the texts, works
// the sight into st, writes it back to the chosen log row and then refreshes the read-outs from
// st. Changes in the diagram window arrive through inputsChange, which first refills the Body and
// UT boxes that still follow the diagram. While filling_ is above zero the program itself is
// writing into fields, and neither a new reading nor the end of following may result. The
// observing conditions are saved from st, so keepConditions has to come after updateSight.
QString joinRows(const std::vector<SheetRow>& rows)
{
    QStringList lines;
    // Label and value go into one arg call, so a percent sign in the label is not taken for a
    // place marker, and a translation may reorder the two.
    for (const SheetRow& r : rows)
        lines << QCoreApplication::translate("orlinde::SightSheet", "%1 %2").arg(r.label, r.value);
    return lines.join(QLatin1Char('\n'));
}

// The log's catalogue when the shipped one cannot be read: no star reads, as in the fields.
const almanac::StarCatalogue& logCatalogue()
{
    // Static, because the function returns a reference and the log built on it lives longer than
    // this call.
    static const almanac::StarCatalogue none;
    const auto& shipped = shippedStarCatalogue();
    return shipped ? *shipped : none;
}

} // namespace

SightWindow::SightWindow(DiagramInputs& inputs, QWidget* owner)
    : QWidget(owner, Qt::Window), inputs_(inputs), lastBody_(inputs.text(InputText::Body))
{
    // The controls have to exist before anything below writes to them, and the log before
    // updateSight, which hands it the assumed position.
    buildControls();
    log_ = new SightLog(logCatalogue(), this);
    ui.sightLog->setModel(log_);
    ui.sightDate->setText(QDate::currentDate().toString(Qt::ISODate));
    ui.sightBody->setText(inputs.text(InputText::Body));
    ui.sightUt->setText(inputs.text(InputText::Ut));
    showKeptConditions();
    // Connected only after the starting texts are in: earlier, filling the Body and UT boxes would
    // count as the navigator's own edits and end their following of the diagram. The signals
    // missed that way are made up for by the one updateSight below.
    connectEvents();
    updateSight();
    // What the window starts with is kept already, or is the design's.
    kept_ = conditionsToKeep(st.texts, st.reading);
}

void SightWindow::showKeptConditions()
{
    // The present texts go in with the saved conditions, and only the five fields set below are
    // taken from the result; date, Hs and limb stay as they stand.
    const SightTexts texts = withKeptConditions(readTexts(), savedObservingConditions());
    ui.sightHeight->setText(texts.height);
    ui.sightHeightUnit->setText(texts.heightUnit);
    ui.sightIc->setText(texts.ic);
    ui.sightTemp->setText(texts.temp);
    ui.sightPressure->setText(texts.pressure);
}

void SightWindow::keepConditions()
{
    // Works from st and not from the boxes, so it sees an edit only once updateSight has read it.
    const ObservingConditions now = conditionsToKeep(st.texts, st.reading);
    // Most edits end here without touching the settings file, such as a retyped value that reads
    // the same as the kept one.
    if (sameConditions(now, kept_))
        return;
    if (!saveObservingConditions(now)) {
        // Once, not at every key: the fields work on, only the next run starts as designed.
        if (!keepFailed_) {
            // Set before the message is shown, so that a further call while it is up would not
            // raise a second one.
            keepFailed_ = true;
            hooks_.message(this, tr("The height of eye, index correction, temperature and pressure "
                                                "cannot be kept for the next run: the settings file \"%1\" "
                                                "cannot be written.")
                                     .arg(platform::settingsStore().fileName()));
        }
        // kept_ stays at the last saved state, so the next differing edit tries to save again,
        // silently.
        return;
    }
    // A save that succeeds lets a later failure be told afresh.
    keepFailed_ = false;
    kept_ = now;
}

// The child widgets are deleted by the base class, after this class's own members are gone. A
// signal sent during that deletion would otherwise call a handler that uses them.
SightWindow::~SightWindow()
{
    // The diagram's inputs outlive this window only by moments; no handler may run on a
    // window half gone.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // The inputs are held by reference and are no child of this window, so the loop above does not
    // reach them.
    inputs_.disconnect(this);
}

void SightWindow::connectEvents()
{
    // Qt calls the slots of one signal in the order they were connected. The fields whose values
    // are kept get a second connection further down, and moving that one above this would save the
    // conditions as they read before the edit.
    for (platform::TextBox* box : {ui.sightDate, ui.sightHs, ui.sightIc, ui.sightHeight, ui.sightTemp,
                                   ui.sightPressure})
        connect(box, &platform::TextBox::change, this, &SightWindow::updateSight);
    for (platform::ComboBox* box : {ui.sightHeightUnit, ui.sightLimb}) {
        connect(box, &platform::ComboBox::change, this, &SightWindow::updateSight);
        connect(box, &platform::ComboBox::click, this, &SightWindow::updateSight);
    }
    // Body and UT have handlers of their own, because an edit there also ends the following of the
    // diagram; both handlers then call updateSight themselves.
    connect(ui.sightBody, &platform::ComboBox::change, this, &SightWindow::bodyEdited);
    connect(ui.sightBody, &platform::ComboBox::click, this, &SightWindow::bodyEdited);
    connect(ui.sightUt, &platform::TextBox::change, this, &SightWindow::utEdited);
    connect(ui.sightKind, &platform::ComboBox::click, this, &SightWindow::kindClick);
    connect(ui.sightLog, &platform::ListView::click, this, &SightWindow::logClick);
    connect(&inputs_, &DiagramInputs::changed, this, &SightWindow::inputsChange);
    // After updateSight, so that the conditions are kept as they now read.
    for (platform::TextBox* box : {ui.sightIc, ui.sightHeight, ui.sightTemp, ui.sightPressure})
        connect(box, &platform::TextBox::change, this, &SightWindow::keepConditions);
    connect(ui.sightHeightUnit, &platform::ComboBox::change, this, &SightWindow::keepConditions);
    connect(ui.sightHeightUnit, &platform::ComboBox::click, this, &SightWindow::keepConditions);
    connect(ui.sightFill, &platform::Button::click, this, &SightWindow::sightFillClick);
    connect(ui.sightCopyLop, &platform::Button::click, this, &SightWindow::sightCopyLopClick);
    connect(ui.sightPrint, &platform::Button::click, this, &SightWindow::sightPrintClick);
    connect(ui.sightAdd, &platform::Button::click, this, &SightWindow::sightAddClick);
    connect(ui.sightRemove, &platform::Button::click, this, &SightWindow::sightRemoveClick);
    connect(ui.sightCopyAll, &platform::Button::click, this, &SightWindow::copyAllLopsClick);
    connect(ui.sightPrintLog, &platform::Button::click, this, &SightWindow::printLogClick);
    connectMethodEvents();
    connectFlow();
    connectActions();
}

void SightWindow::connectActions()
{
    // QT_TRANSLATE_NOOP only marks the texts for translation and leaves plain literals, so this
    // static table, built once, holds no text in a particular language. The first entry of a row
    // is the name by which the buttons below look up their action.
    static const suite::WindowActionRow<SightWindow> rows[] = {
        {"actionShowOnDiagram", QT_TRANSLATE_NOOP("suite::WindowActions", "Show on Diagram"), "", QT_TRANSLATE_NOOP("suite::WindowActions", "Write the computed triangle into the diagram window"),
         &SightWindow::sightFillClick},
        {"actionCopyLop", QT_TRANSLATE_NOOP("suite::WindowActions", "Copy LOP"), "", QT_TRANSLATE_NOOP("suite::WindowActions", "Copy the line of position for the plotting sheet"),
         &SightWindow::sightCopyLopClick},
        {"actionPrint", QT_TRANSLATE_NOOP("suite::WindowActions", "Print\u2026"), "Ctrl+P", QT_TRANSLATE_NOOP("suite::WindowActions", "Print the worked sight form"), &SightWindow::sightPrintClick},
        {"actionPrintPreview", QT_TRANSLATE_NOOP("suite::WindowActions", "Print Preview"), "Ctrl+Shift+P", QT_TRANSLATE_NOOP("suite::WindowActions", "The worked sight form in a preview"),
         &SightWindow::printPreview},
        // The log's: none a standard key of Qt's, nor a desktop's.
        {"actionSightAdd", QT_TRANSLATE_NOOP("suite::WindowActions", "Add Sight to Log"), "Ctrl+Return",
         QT_TRANSLATE_NOOP("suite::WindowActions", "Add the sight in the fields to the log"), &SightWindow::sightAddClick},
        {"actionSightRemove", QT_TRANSLATE_NOOP("suite::WindowActions", "Remove Sight from Log"), "Ctrl+Shift+Del",
         QT_TRANSLATE_NOOP("suite::WindowActions", "Remove the chosen sight from the log"),
         &SightWindow::sightRemoveClick},
        {"actionSightNew", QT_TRANSLATE_NOOP("suite::WindowActions", "New Sight"), "Ctrl+Shift+N",
         QT_TRANSLATE_NOOP("suite::WindowActions", "Choose no sight of the log: the fields are the next sight's"),
         &SightWindow::sightNewClick},
        {"actionCopyAllLops", QT_TRANSLATE_NOOP("suite::WindowActions", "Copy All LOPs"), "Ctrl+Shift+C",
         QT_TRANSLATE_NOOP("suite::WindowActions", "Copy every sight's line of position for the plotting sheet, in UT order"),
         &SightWindow::copyAllLopsClick},
        {"actionPrintLog", QT_TRANSLATE_NOOP("suite::WindowActions", "Print Log\u2026"), "Ctrl+Shift+L",
         QT_TRANSLATE_NOOP("suite::WindowActions", "Print the log as one worked form"), &SightWindow::printLogClick},
        {"actionPrintLogPreview", QT_TRANSLATE_NOOP("suite::WindowActions", "Print Log Preview"), "Ctrl+Shift+K",
         QT_TRANSLATE_NOOP("suite::WindowActions", "The log's worked form in a preview"), &SightWindow::printLogPreview},
    };
    const std::vector<QAction*> made = suite::addWindowActions<SightWindow>(*this, rows);
    // Chosen by position: index 2 is the third row, actionPrint. A row inserted before it would
    // give this button another action's tip, whereas the log buttons find theirs by name.
    suite::setToolTip(ui.sightPrint, made[2]);
    // Each log button's tip is its action's.
    const std::pair<platform::Button*, const char*> logButtons[] = {{ui.sightAdd, "actionSightAdd"},
                                                                    {ui.sightRemove, "actionSightRemove"},
                                                                    {ui.sightCopyAll, "actionCopyAllLops"},
                                                                    {ui.sightPrintLog, "actionPrintLog"}};
    // The names have to match the rows above letter for letter; findChild gives a null pointer for
    // a name that no child bears.
    for (const auto& [button, action] : logButtons)
        suite::setToolTip(button, findChild<QAction*>(QLatin1String(action)));
    // A tool window: Esc closes it as well; Ctrl+Q is the diagram window's Quit.
    suite::addCloseAction(*this, suite::EscapeKey::Closes);
    suite::addQuitAction(*this);
    addGuideAction(*this, QStringLiteral("sight"));
    zoom_ = new suite::FormZoom(this);
    // A zoom changes the room a caption has, so texts cut to fit have to be fitted again.
    connect(zoom_, &suite::FormZoom::zoomChanged, this, &SightWindow::refitCaptions);
    suite::addAboutAction(this);
    suite::installActionMenu(this);
}

SightTexts SightWindow::readTexts() const
{
    // Body and UT come from this window's own boxes, which may have parted from the diagram's,
    // while latitude and longitude are read straight from the diagram's inputs and have no box
    // here.
    SightTexts t;
    t.body = ui.sightBody->text();
    t.ut = ui.sightUt->text();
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
    // A fill in progress leaves the form half old and half new. Whoever raised the count calls for
    // a reading once the fill is done, or is this method itself.
    if (filling_ > 0)
        return;
    const SightKind kind = sightKindNamed(ui.sightKind->text()).value_or(SightKind::Intercept);
    const auto& catalogue = shippedStarCatalogue();
    if (catalogue) {
        // Assigned through the KindSight reference, so that only that part of st is replaced.
        static_cast<KindSight&>(st) = workKindSight(kind, readTexts(), *catalogue);
    } else {
        // Without a catalogue nothing is worked: the texts are kept for display, the results stay
        // empty, and the reason stands as the refusal beside Body.
        static_cast<KindSight&>(st) = KindSight{kind, readTexts(), {}, {}, {}};
        st.reading.error(SightField::Body) = QString::fromStdString(catalogue.error);
    }
    // A noon sight is taken at the passage: the UT field shows the time it is worked at.
    if (kind == SightKind::Noon && st.texts.ut != ui.sightUt->text() && st.passageMinute)
        fillField(ui.sightUt, st.texts.ut);
    log_->setAssumedPosition(st.texts.lat, st.texts.lon);
    const int chosen = ui.sightLog->listIndex();
    // The fields and the chosen row are one record: while a row is chosen, each reading overwrites
    // it with what the fields hold. This is why logClick must fill all the fields before a reading
    // is allowed.
    if (chosen >= 0)
        log_->edit(chosen, fieldsSight(), conditionsOf(st.texts));
    showReading();
    showMethod();
}

LoggedSight SightWindow::fieldsSight() const
{
    const SightKind kind = sightKindNamed(ui.sightKind->text()).value_or(SightKind::Intercept);
    // Body and UT are taken from the last reading, so a noon sight is logged with the UT it was
    // worked at; date and Hs come from the boxes as typed. The reading in st must therefore be
    // current when this is called.
    return {kind, st.texts.body, ui.sightDate->text(), st.texts.ut, ui.sightHs->text(), std::nullopt};
}

template <typename Box>
void SightWindow::fillField(Box* box, const QString& text)
{
    // A count and not a flag, so that fills may nest without the inner one lifting the guard of
    // the outer. The change signal runs the usual handlers during setText, and they see the count
    // and leave the follow flags and the reading alone.
    ++filling_;
    box->setText(text);
    --filling_;
}

void SightWindow::followDiagram()
{
    // The two boxes follow separately: with a UT typed here, a new body in the diagram still comes
    // over. No reading is made, so the caller has to run updateSight afterwards.
    if (bodyFollows_)
        fillField(ui.sightBody, inputs_.text(InputText::Body));
    if (utFollows_)
        fillField(ui.sightUt, inputs_.text(InputText::Ut));
}

void SightWindow::bodyEdited()
{
    // Only an edit made outside a fill ends the following; a text copied from the diagram passes
    // through here too and must leave the flag set.
    if (filling_ == 0)
        bodyFollows_ = false;
    updateSight();
}

void SightWindow::utEdited()
{
    if (filling_ == 0)
        utFollows_ = false;
    updateSight();
}

void SightWindow::kindClick()
{
    // The kind names its body; the Body box says so, as the navigator's own choice.
    const SightKind kind = sightKindNamed(ui.sightKind->text()).value_or(SightKind::Intercept);
    // Set directly and not through fillField, so that the change counts as an edit and the box
    // stops following. Otherwise the next change in the diagram would put its own body over the
    // Sun.
    if (kind == SightKind::Noon)
        ui.sightBody->setText(QStringLiteral("Sun"));
    else if (kind == SightKind::Polaris)
        ui.sightBody->setText(QStringLiteral("Polaris"));
    // Called in any case, since the other kinds write no body and a box that already held the
    // right one may signal no change.
    updateSight();
}

void SightWindow::logClick()
{
    const int row = ui.sightLog->listIndex();
    if (row < 0)
        return;
    // Both refer to the row itself rather than to copies of it. A reading halfway through the fill
    // would write the mixed fields back into this row, and the remaining lines would then load
    // that mixture; the raised count prevents it.
    const LoggedSight& s = log_->at(row);
    const ConditionTexts& c = log_->conditions(row);
    // One reading of the whole row, not one per field.
    ++filling_;
    ui.sightKind->setText(sightKindName(s.kind));
    ui.sightBody->setText(s.body);
    ui.sightUt->setText(s.ut);
    ui.sightDate->setText(s.date);
    ui.sightHs->setText(s.hs);
    ui.sightIc->setText(c.ic);
    ui.sightHeightUnit->setText(c.heightUnit);
    ui.sightHeight->setText(c.height);
    ui.sightLimb->setText(c.limb);
    ui.sightTemp->setText(c.temp);
    ui.sightPressure->setText(c.pressure);
    --filling_;
    // A logged sight has its own body and time. If the boxes went on following, the next change in
    // the diagram would overwrite them, and through updateSight the chosen row as well.
    bodyFollows_ = false;
    utFollows_ = false;
    updateSight();
    // The condition boxes signalled during the fill, but st still held the earlier reading then,
    // so the row's conditions are compared and saved only now.
    keepConditions();
}

void SightWindow::showReading()
{
    const SightReading& r = st.reading;
    setFittedCaption(*ui.sightAssumed, tr("Lat %1   Lon %2   (the diagram window's)")
                                           .arg(st.texts.lat.trimmed(), st.texts.lon.trimmed()));
    ui.sightAssumed->setToolTip(ui.sightAssumed->caption());
    // The calm line lies over the row of the Body and UT refusals, which wait meanwhile.
    const QString prompt = promptText();
    setFittedCaption(*ui.sightPrompt, prompt);
    ui.sightPrompt->setVisible(!prompt.isEmpty());
    // The whole refusal as the tip, since the caption may be cut; while the field reads,
    // what the place is for.
    const auto showError = [](platform::Label* e, const QString& text) {
        setFittedCaption(*e, text);
        e->setToolTip(text.isEmpty() ? tr("Why the field beside does not read, when it does not") : text);
    };
    for (std::size_t k = 0; k < sightFieldCount; ++k) {
        // Only these two refusals are held back, since the prompt already speaks for them; the
        // others still show beside their fields.
        const bool waits = !r.prompt.isEmpty() && (SightField(k) == SightField::Body || SightField(k) == SightField::Ut);
        showError(ui.errors[k], waits ? QString() : r.errors[k]);
    }
    // What the work refused (an apparent altitude below 0°) stands beside Hs.
    if (!r.workError.isEmpty())
        showError(ui.errors[std::size_t(SightField::Hs)], r.workError);

    // Each read-out as far as its own inputs read.
    const std::vector<SheetRow> almanacFigures = r.entry ? almanacRows(*r.entry) : std::vector<SheetRow>{};
    // Context and word must be the same as in almanacRows, as the translated label is the key. A
    // figure the body does not have gives an empty caption, which also clears what the previous
    // body left there.
    ui.sightGha->setCaption(rowValue(almanacFigures, QCoreApplication::translate("orlinde::SightSheet", "GHA")));
    ui.sightDec->setCaption(rowValue(almanacFigures, QCoreApplication::translate("orlinde::SightSheet", "Dec")));
    ui.sightSha->setCaption(rowValue(almanacFigures, QCoreApplication::translate("orlinde::SightSheet", "SHA")));
    // GHA Aries for a star, whose GHA it makes with the SHA.
    const bool star = r.body && r.body->kind == almanac::BodyKind::Star;
    ui.sightGhaAries->setCaption(star ? rowValue(almanacFigures, QCoreApplication::translate("orlinde::SightSheet", "GHA Aries")) : QString());
    ui.sightHp->setCaption(rowValue(almanacFigures, QCoreApplication::translate("orlinde::SightSheet", "HP")));

    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const almanac::BodyKind kind = r.body ? r.body->kind : almanac::BodyKind::Star;
    ui.sightCorrections->setCaption(r.corrections ? joinRows(correctionRows(*r.corrections, kind)) : QString());
    ui.sightHo->setCaption(r.corrections ? text(almanac::formatDegreesMinutes(r.corrections->hoDegrees)) : QString());
    setFittedCaption(*ui.sightHoNote, r.corrections ? stepsNote(*r.corrections, kind) : QString());
    // Each caption hangs on its own optional and is written at every reading, so no old figure
    // outlasts its inputs. With a latitude that does not read, LHA still shows while Hc and Zn go
    // blank.
    ui.sightLha->setCaption(r.lhaDegrees ? text(almanac::formatAngle360(*r.lhaDegrees)) : QString());
    ui.sightHc->setCaption(r.reduction ? text(almanac::formatDegreesMinutes(r.reduction->hcDegrees)) : QString());
    ui.sightZn->setCaption(r.reduction ? text(almanac::formatAzimuth(r.reduction->znDegrees)) : QString());
    ui.sightIntercept->setCaption(r.interceptMiles ? text(almanac::formatIntercept(*r.interceptMiles)) : QString());

    const std::optional<double> boxZn = boxDegrees(inputs_.text(InputText::Z));
    const std::optional<double> boxHo = boxDegrees(inputs_.text(InputText::Ho));
    // Shown only when the sight is reduced and the diagram's box holds a number; an empty box
    // gives a blank, not a difference from zero. A box of 030 against a Zn of 28.5 differs by 1.5.
    ui.sightZnDiff->setCaption(r.reduction && boxZn ? znDifference(*boxZn, r.reduction->znDegrees) : QString());
    ui.sightHoDiff->setCaption(r.reduction && boxHo ? hoDifference(*boxHo, r.reduction->hcDegrees) : QString());
    setFittedCaption(*ui.sightLatitude, latitudeText(st));
    // Why Copy LOP copied nothing answers that press; what it copied stays, naming its sight.
    if (lastCopiedLop_.isEmpty())
        setFittedCaption(*ui.sightCopied, QString());
}

QString SightWindow::promptText() const
{
    // The diagram's Body and UT still fill the sight's while both follow it.
    const QString& prompt = st.reading.prompt;
    // Once either box has been edited here, filling in the diagram window alone no longer supplies
    // both, so the line asks for the sight's own body and UT instead.
    return prompt.isEmpty() || (bodyFollows_ && utFollows_) ? prompt : tr("Enter the body and UT of the sight");
}

void SightWindow::fillStarSha()
{
    const SightReading& r = st.reading;
    // The SHA exists only once the almanac entry is worked, which also takes a date and UT that
    // read. For any other body the diagram's SHA box is left as it is.
    if (r.body && r.body->kind == almanac::BodyKind::Star && r.entry)
        if (const std::optional<QString> sha = diagramSha(*r.entry))
            inputs_.setText(InputText::Sha, *sha);
}

void SightWindow::inputsChange()
{
    // The boxes are refilled first, so that the single reading after it already uses the diagram's
    // new body and UT. It also runs when neither box follows, as the latitude and longitude may
    // have changed.
    followDiagram();
    updateSight();
    // After updateSight, so that the star's SHA is the one just worked; only while the
    // sight's body is the diagram's.
    if (inputs_.text(InputText::Body) == lastBody_)
        return;
    // Recorded before the SHA is written, since that write goes to the same inputs and may bring
    // this method round again; the second call then finds the body unchanged and returns.
    lastBody_ = inputs_.text(InputText::Body);
    if (bodyFollows_)
        fillStarSha();
}

void SightWindow::refitCaptions()
{
    // These and the refusal labels are the ones filled by setFittedCaption. Another label filled
    // that way belongs here too, or it would keep the cut made for the former zoom.
    for (platform::Label* label : {ui.sightAssumed, ui.sightPrompt, ui.sightHoNote, ui.sightCopied, ui.sightLatitude})
        refitCaption(*label);
    for (platform::Label* e : ui.errors)
        refitCaption(*e);
}

void SightWindow::beep()
{
    hooks_.beep();
}

} // namespace orlinde
