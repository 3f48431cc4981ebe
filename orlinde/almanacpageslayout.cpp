// SPDX-License-Identifier: GPL-3.0-or-later
// The Almanac Pages window's controls at their places (twips): the kind of pages and its
// inputs a row each, the summary under them, the buttons at the foot.
#include "orlinde/almanacpages.h"

#include <QCoreApplication>
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/controls/widgetcolors.h"
#include "suite/accessiblenames.h"
#include "suite/formbuild.h"
#include "suite/tooltips.h"

namespace orlinde {

namespace {

// Rows are 420 apart and fields 315 high, so 105 stay clear between a field and the one in the row
// below.
constexpr double rowTw = 420;
constexpr double fieldHeightTw = 315;
constexpr double captionLeftTw = 120;
constexpr double fieldLeftTw = 1560;
// The second caption of a two-field row starts here: the first latitude field ends at 1560 + 855 =
// 2415, which leaves 225 between them.
constexpr double secondCaptionLeftTw = 2640;
constexpr double secondFieldLeftTw = 3240;
constexpr double firstRowTw = 120;
constexpr double windowWidthTw = 6600;
// The 5 counts the rows above the summary, numbered 0 to 4: kind, year, latitudes, dates, paper.
// The summary thus starts at 120 + 5 * 420 = 2220. Another row means raising the 5; the buttons
// and the window height then follow from it.
constexpr double summaryTopTw = firstRowTw + 5 * rowTw;
constexpr double summaryHeightTw = 540;
constexpr double buttonsTopTw = summaryTopTw + summaryHeightTw + 120;
constexpr double buttonHeightTw = 375;
// The buttons start at 2220 + 540 + 120 = 2880, so the height is 2880 + 375 + 120 = 3375.
constexpr double windowHeightTw = buttonsTopTw + buttonHeightTw + 120;

// The fields, each on its row, with the caption before it.
struct FieldRow {
    // Source text, only marked for translation here; buildControls puts it through tr when it
    // makes the label.
    const char* caption;
    // A pointer to member, because the table is one constant for every window: buildControls
    // applies it to the ui of the window it is building.
    platform::TextBox* AlmanacPagesControls::*box;
    // Becomes the object name of the box; nameRows uses the same spelling, so the two change
    // together.
    const char* name;
    // Counted from 0. Rows 0 and 4 hold the kind and the paper, which buildControls makes apart
    // from this table.
    int row;
    double captionLeftTw, leftTw, widthTw;
    // The text the field starts with, put in as it stands and not translated.
    const char* text;
    const char* tip;   // of the caption and the field
};

// Days sits 360 further right than the second latitude, since the wider date field ends at 1560 +
// 1215 = 2775, beyond the usual caption start of 2640. Its caption is therefore at 3000 and its
// field at 3600.
const FieldRow fieldRows[] = {
    {QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Year"), &AlmanacPagesControls::pageYear, "pageYear", 1, captionLeftTw,
     fieldLeftTw, 855, "", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "The year of the Polaris tables, 1900 to 2100")},
    {QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Latitude from"), &AlmanacPagesControls::pageLatFrom, "pageLatFrom", 2,
     captionLeftTw, fieldLeftTw, 855, "38N",
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "The first latitude of the sight reduction tables, a whole degree such as 38N")},
    {QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "to"), &AlmanacPagesControls::pageLatTo, "pageLatTo", 2,
     secondCaptionLeftTw, secondFieldLeftTw, 855, "",
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "The last latitude of the range, such as 40N; empty for one latitude")},
    {QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "First date"), &AlmanacPagesControls::pageFirstDate, "pageFirstDate", 3,
     captionLeftTw, fieldLeftTw, 1215, "", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "The first day of the daily pages, yyyy-mm-dd")},
    {QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Days"), &AlmanacPagesControls::pageDays, "pageDays", 3,
     secondCaptionLeftTw + 360, secondFieldLeftTw + 360, 615, "3",
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "How many days of daily pages, three to an opening, 1 to 366")},
};

// What a screen reader says for each control; the tips, where they say more, become the
// descriptions.
const suite::AccessibleNameRow nameRows[] = {
    {"pageKind", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Kind of pages")},
    {"pageYear", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Year")},
    {"pageLatFrom", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "First latitude")},
    {"pageLatTo", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Last latitude")},
    {"pageFirstDate", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "First date")},
    {"pageDays", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Number of days")},
    {"pagePaper", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Paper")},
    {"pageSummary", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "What the pages come to")},
    {"pagePreview", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Preview")},
    {"pagePrint", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Print")},
    {"pageExport", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Export PDF")},
};

// The buttons at the foot, from the left; their tips are their actions'.
const struct {
    platform::Button* AlmanacPagesControls::*button;
    const char* name;
    // Each button starts 120 after the end of the one before it: 120 + 1215 + 120 = 1455 for
    // Print, and 1455 + 1215 + 120 = 2790 for Export.
    double leftTw, widthTw;
    const char* caption;
} buttonRows[] = {
    {&AlmanacPagesControls::pagePreview, "pagePreview", captionLeftTw, 1215, QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Preview")},
    {&AlmanacPagesControls::pagePrint, "pagePrint", captionLeftTw + 1335, 1215, QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Print\u2026")},
    {&AlmanacPagesControls::pageExport, "pageExport", captionLeftTw + 2670, 1455,
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Export PDF\u2026")},
};

} // namespace

void AlmanacPages::buildControls()
{
    setObjectName(QStringLiteral("AlmanacPages"));
    setWindowTitle(tr("Almanac Pages"));
    setFont(suite::sansSerif(8.25, true));

    // A caption is its field's buddy, so that it greys with it.
    const auto caption = [this](const char* text, double left, int row, double width, const QString& tip) {
        // The label starts 30 below the top of its row, so its text sits lower than the field's
        // upper edge. It gets an empty object name, as nothing here looks a caption up.
        auto* l = suite::makeControl<platform::Label>(this, left, firstRowTw + row * rowTw + 30, width, fieldHeightTw,
                                                      QString(), tr(text));
        suite::setToolTip(l, tip);
        platform::greyWhenDisabled(l);
        return l;
    };
    // Both lists are the drop-down kind that takes no typed text, so a choice is a row of the
    // table the list was filled from.
    const auto choice = [this](const char* name, int row, double width, const QString& tip) {
        auto* box = suite::makeControl<platform::ComboBox>(this, fieldLeftTw, firstRowTw + row * rowTw, width,
                                                           fieldHeightTw, QString::fromLatin1(name),
                                                           platform::ComboStyle::DropdownList);
        suite::setToolTip(box, tip);
        return box;
    };

    const QString kindTip = tr("Which printed tables: each takes the inputs below that are not greyed");
    caption(QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Pages"), captionLeftTw, 0, fieldLeftTw - captionLeftTw - 60, kindTip);
    ui.pageKind = choice("pageKind", 0, 4935, kindTip);
    // Items go in unsorted, in the order of pageKinds(), so that a list index is also the index of
    // the kind. Sorting or skipping one here would pair captions with the wrong kinds.
    for (const PageKind& k : pageKinds())
        ui.pageKind->addItem(tr(k.caption));
    // A row is chosen from the start, so the list does not open without a kind.
    ui.pageKind->setListIndex(0);

    // Qt's tab order follows the order in which widgets are made unless it is set otherwise, so
    // the order of the table matters as well as the positions in it.
    for (const FieldRow& row : fieldRows) {
        const QString tip = tr(row.tip);
        // The caption's width stops 60 short of its field: 1560 - 120 - 60 = 1380 for Year, 3240 -
        // 2640 - 60 = 540 for the second latitude.
        platform::Label* l = caption(row.caption, row.captionLeftTw, row.row, row.leftTw - row.captionLeftTw - 60, tip);
        auto* box = suite::makeControl<platform::TextBox>(this, row.leftTw, firstRowTw + row.row * rowTw, row.widthTw,
                                                          fieldHeightTw, QString::fromLatin1(row.name),
                                                          QString::fromLatin1(row.text));
        suite::setToolTip(box, tip);
        platform::greyWhenDisabled(box);
        l->setBuddy(box);
        // Reads as ui.*(row.box). Until this assignment the pointer in ui is null, so code that
        // uses the fields has to run after this loop.
        ui.*row.box = box;
    }

    const QString paperTip = tr("The paper of the preview and of the PDF; printing follows the printer's own page");
    caption(QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Paper"), captionLeftTw, 4, fieldLeftTw - captionLeftTw - 60, paperTip);
    ui.pagePaper = choice("pagePaper", 4, 1215, paperTip);
    // As with the kinds, the list index is the position in papers, so both must keep one order.
    for (Paper p : papers)
        ui.pagePaper->addItem(paperCaption(p));
    ui.pagePaper->setListIndex(0);

    // The label starts empty; its text depends on the fields and comes from updatePages. It spans
    // the window less a margin of 120 on each side, 6600 - 240 = 6360.
    ui.pageSummary = suite::makeControl<platform::Label>(this, captionLeftTw, summaryTopTw,
                                                         windowWidthTw - 2 * captionLeftTw, summaryHeightTw,
                                                         QStringLiteral("pageSummary"), QString());

    for (const auto& row : buttonRows)
        ui.*row.button = suite::makeControl<platform::Button>(this, row.leftTw, buttonsTopTw, row.widthTw,
                                                              buttonHeightTw, QString::fromLatin1(row.name),
                                                              tr(row.caption));
    // The rows go by object name, so this comes after the last control has been made.
    suite::setAccessibleNames(this, "orlinde::AlmanacPages", nameRows);
    suite::placeWindow(this, 1500, 2550, windowWidthTw, windowHeightTw, true);
}

} // namespace orlinde
