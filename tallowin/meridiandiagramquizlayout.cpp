// SPDX-License-Identifier: GPL-3.0-or-later
// The meridian diagram window's controls at their designed places (twips; the pick
// buttons relative to the picture box).
#include "tallowin/meridiandiagramquiz.h"

#include "tallowin/formparts.h"
#include "suite/formbuild.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"
#include "platform/controls/widgetcolors.h"

namespace tallowin {

namespace {

// Lays out the meridian diagram window and supplies the tags of its pick buttons. buildControls
// works from literal places and two tables: pickRows puts the toggle buttons on the picture, and
// buttonRows names for each command button the member of ui that holds it. Those members start
// null, so buildControls has to run before code that uses them. diagramPickTag reads the same
// pickRows, so a button and its index agree on the tag.
constexpr platform::Color lightYellow = platform::rgb(255, 255, 128);

struct PickRow {
    const char* tag;
    double left, top;
    bool visible;
};

// The row number is the button's index in ui.pick, so moving a row renumbers its button. The
// places have to agree with diagramPoint: Q works out there to about (3147, 603), inside the
// button's 3030 to 3240 across and 405 to 645 down. O is hidden but keeps its row, so index 9
// still has a tag.
const PickRow pickRows[diagramPickCount] = {
    {"Q", 3030, 405, true},   {"Q'", 855, 3990, true},  {"Z", 1755, 255, true},  {"Na", 2205, 4050, true},
    {"N", 30, 2355, true},    {"S", 3930, 2415, true},  {"Pn", 315, 915, true},  {"Ps", 3795, 3045, true},
    {"M", 2820, 1380, true},  {"O", 0, 0, false},       {"A", 3390, 750, true},  {"B", 3840, 1335, true},
};

using C = MeridianDiagramQuizControls;
// QT_TRANSLATE_NOOP only marks a caption and leaves it untranslated here, so the later lookup has
// to use the same context, tallowin::ButtonRow.
const ButtonRow<C> buttonRows[] = {
    {&C::checkButton, "Command1", 5040, 2850, 1740, 435, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Check My Answer")},
    {&C::nextButton, "Command2", 7095, 2850, 735, 435, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Next")},
    {&C::showMeButton, "Command4", 5040, 3405, 1755, 435, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Show Me")},
    {&C::quitButton, "Command3", 7095, 3405, 765, 435, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Quit")},
};

} // namespace

QString diagramPickTag(int index)
{
    // An index outside 0 to 11 gives a null string instead of a read past the table.
    if (index < 0 || index >= diagramPickCount)
        return QString();
    return QString::fromLatin1(pickRows[index].tag);
}

void MeridianDiagramQuiz::buildControls()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Meridian Diagram"));
    setFont(suite::sansSerif(8.25, true));
    platform::setBackColor(this, lightYellow);
    suite::placeWindow(this, 4410, 6195, 8520, 4710, true);

    ui.diagramBox = suite::makeControl<platform::PictureBox>(this, 270, 255, 4425, 4335, QStringLiteral("Picture1"));
    ui.diagramBox->setBorder(false);
    ui.diagramBox->setAutoRedraw(true);
    ui.diagramBox->setBackColor(windowBack);
    ui.diagramBox->surface().setFont(suite::sansSerif(8.25, true));
    for (int k = 0; k < diagramPickCount; ++k) {
        platform::ToggleButton* b = ui.pick.create(k, ui.diagramBox);
        platform::place(b, pickRows[k].left, pickRows[k].top, 210, 240);
        b->setTag(QString::fromLatin1(pickRows[k].tag));
        b->setVisible(pickRows[k].visible);
    }

    ui.question = suite::makeControl<platform::ComboBox>(this, 4935, 990, 3075, 300, QStringLiteral("question"), platform::ComboStyle::DropdownList);
    ui.answer = suite::makeControl<platform::ComboBox>(this, 4950, 1530, 3060, 300, QStringLiteral("answer"), platform::ComboStyle::DropdownList);
    ui.answer->hide();
    ui.myAnswer = suite::makeControl<platform::TextBox>(this, 4935, 2190, 3135, 345, QStringLiteral("myAnswer"),
                                          QStringLiteral("myAnswer"));
    // In the free strip between the answer field and the buttons.
    ui.hint = suite::makeControl<platform::Label>(this, 4935, 2535, 3300, 315, QStringLiteral("hint"),
                                                  tr("letters separated by commas, e.g. Z, Pn; O has no button: type it"));
    // The strip runs from 2190 + 345 = 2535 down to the buttons at 2850, exactly the label's 315
    // twips, hence the small font.
    ui.hint->setFont(suite::sansSerif(6.0, false));
    platform::setBackColor(ui.hint, lightYellow);
    makeButtons<MeridianDiagramQuizControls>(this, ui, buttonRows);
    ui.soundOff = suite::makeControl<platform::CheckBox>(this, 6600, 150, 1305, 330, QStringLiteral("soundOff"),
                                           tr("Sound Off"));
    platform::setBackColor(ui.soundOff, lightYellow);
    // The lower buttons end at 3405 + 435 = 3840, 60 twips above this label.
    ui.tally = suite::makeControl<platform::Label>(this, 4860, 3900, 3345, 645, QStringLiteral("tally"));
    ui.tally->setAlignmentCentred(true);
    ui.tally->setFont(suite::sansSerif(9.75, true));
    platform::setBackColor(ui.tally, lightYellow);
}

} // namespace tallowin
