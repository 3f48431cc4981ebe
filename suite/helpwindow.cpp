// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/helpwindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include "platform/settings.h"
#include "suite/actionmenu.h"
#include "suite/standardkeys.h"
#include "suite/windowactions.h"
#include "suite/zoomsteps.h"

namespace suite {

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    text_ = new QTextBrowser(this);   // owned by this window
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setAccessibleName(tr("Guide text"));
    // Only the guide's own anchors are followed; it holds no outside links.
    text_->setOpenExternalLinks(false);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("helpClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(560, 620);

    designedFont_ = text_->font();
    QAction* in = addWindowAction(*this, "actionZoomIn", QT_TRANSLATE_NOOP("suite::WindowActions", "Zoom In"), "Ctrl++; Ctrl+=",
                                   QT_TRANSLATE_NOOP("suite::WindowActions", "Larger text"));
    QAction* out = addWindowAction(*this, "actionZoomOut", QT_TRANSLATE_NOOP("suite::WindowActions", "Zoom Out"), "Ctrl+-",
                                    QT_TRANSLATE_NOOP("suite::WindowActions", "Smaller text"));
    QAction* reset = addWindowAction(*this, "actionZoomReset", QT_TRANSLATE_NOOP("suite::WindowActions", "Zoom 100 %"), "Ctrl+0",
                                      QT_TRANSLATE_NOOP("suite::WindowActions", "The text at its first size"));
    connect(in, &QAction::triggered, this, [this] { setZoomPercent(nextZoomStep(zoomPercent_)); });
    connect(out, &QAction::triggered, this, [this] { setZoomPercent(previousZoomStep(zoomPercent_)); });
    connect(reset, &QAction::triggered, this, [this] { setZoomPercent(100); });
    addCloseAction(*this, EscapeKey::Closes);
    // Ctrl+Q here ends the program as in the window that opened the guide.
    addQuitAction(*this);
    // The text's own menu (Copy, Select All) and then the window's commands, by the mouse
    // and by the keyboard.
    text_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = text_->createStandardContextMenu(at);
        menu->setParent(this, menu->windowFlags());   // owned by this window until it closes
        menu->setObjectName(QStringLiteral("actionMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setToolTipsVisible(true);
        menu->addSeparator();
        for (QAction* a : actions())
            menu->addAction(a);
        menu->popup(text_->viewport()->mapToGlobal(at));
    });
    installActionMenu(this);
    if (const std::optional<int> kept = platform::savedZoomPercent(objectName()); kept && isZoomStep(*kept))
        setZoomPercent(*kept);
}

void HelpWindow::setZoomPercent(int percent)
{
    const int step = stepAtOrBelow(percent);
    // Zooming past either end stops here, without writing the settings.
    if (step == zoomPercent_)
        return;
    zoomPercent_ = step;
    text_->setFont(zoomedFont(designedFont_, step / 100.0));
    if (!platform::saveZoomPercent(objectName(), step))
        qWarning("The guide's zoom could not be kept in the settings file.");
}

void HelpWindow::showPage(const HelpPage& page)
{
    setWindowTitle(page.title);
    text_->setHtml(page.html);
    // A hidden view keeps the anchor until it is shown and laid out.
    if (page.anchor.isEmpty())
        text_->moveCursor(QTextCursor::Start);
    else
        text_->scrollToAnchor(page.anchor);
}

namespace {

// Each window's guide, found by its object name among the window's children.
const char* const helpName = "helpWindow";

} // namespace

HelpWindow* helpWindowOf(const QWidget& window)
{
    return window.findChild<HelpWindow*>(QLatin1String(helpName), Qt::FindDirectChildrenOnly);
}

QAction* addGuideAction(QWidget& window, std::function<HelpPage()> page, const QString& tip)
{
    QAction* action = addWindowAction(window, "actionGuide", QT_TRANSLATE_NOOP("suite::WindowActions", "Guide"), "F1", "");
    action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, page = std::move(page)] { showHelp(window, page()); });
    return action;
}

void showHelp(QWidget& window, const HelpPage& page)
{
    HelpWindow* help = helpWindowOf(window);
    if (!help)
        help = new HelpWindow(&window);   // owned by the window
    help->showPage(page);
    help->show();
    // show() does nothing for a guide already open behind other windows.
    help->raise();
    help->activateWindow();
}

} // namespace suite
