// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's commands as its actions, each with its key, so that the context
// menu can list them all: export, print, preview, the guide, About and the next display
// mode. The keys are window keys, and a focused text box lets them through.
#include "orlinde/form1.h"

#include <QAction>
#include <QKeySequence>
#include "orlinde/guide.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"

namespace orlinde {

namespace {

struct ActionRow {
    QAction* Form1Controls::*action;
    const char* name;
    const char* text;
    const char* tip;
    QKeyCombination key;
    void (Form1::*run)();
};

const ActionRow actionRows[] = {
    {&Form1Controls::actionExport, "actionExport", "Export\u2026", "Export the diagram or the blank form to a file",
     Qt::CTRL | Qt::Key_E, &Form1::exportWithDialog},
    {&Form1Controls::actionPrint, "actionPrint", "Print\u2026", "Print the diagram", Qt::CTRL | Qt::Key_P,
     &Form1::printDiagram},
    {&Form1Controls::actionPrintPreview, "actionPrintPreview", "Print Preview", "The printed diagram in a preview",
     Qt::CTRL | Qt::SHIFT | Qt::Key_P, &Form1::printPreview},
    {&Form1Controls::actionDisplayMode, "actionDisplayMode", "Next Display Mode",
     "The next display mode: meridian, time or great circle", Qt::CTRL | Qt::Key_D, &Form1::displayClick},
};

} // namespace

void Form1::connectActions()
{
    for (const ActionRow& row : actionRows) {
        auto* a = new QAction(QString::fromUtf8(row.text), this);   // owned by the form
        a->setObjectName(QString::fromLatin1(row.name));
        a->setToolTip(QString::fromLatin1(row.tip));
        a->setShortcut(QKeySequence(row.key));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, row.run);
        addAction(a);
        ui.*row.action = a;
    }
    ui.actionGuide = addGuideAction(*this);
    ui.actionAbout = suite::addAboutAction(this);
    suite::installActionMenu(this);
}

} // namespace orlinde
