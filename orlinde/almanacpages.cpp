// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/almanacpages.h"

#include <QDate>
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/controls/widgetcolors.h"
#include "platform/surface/color.h"

namespace orlinde {

namespace {

constexpr platform::Color refusalColor = platform::rgb(192, 0, 0);
constexpr platform::Color summaryColor = platform::rgb(0, 0, 0);

} // namespace

// buildControls() has to come first, since it provides the controls used below. The fields get
// their starting values before connectEvents(), so filling them does not run updatePages() on a
// half-filled window; the one call at the end then sets the state from all of them.
AlmanacPages::AlmanacPages(QWidget* owner) : QWidget(owner, Qt::Window)
{
    buildControls();
    const QDate today = QDate::currentDate();
    ui.pageYear->setText(QString::number(today.year()));
    ui.pageFirstDate->setText(today.toString(Qt::ISODate));
    // These indexes must agree with the order of papers, which updatePages() uses to turn the
    // index back into a paper.
    ui.pagePaper->setListIndex(defaultPaper() == Paper::Letter ? 1 : 0);
    connectEvents();
    updatePages();
}

AlmanacPages::~AlmanacPages()
{
    // No handler may run on a window half gone.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// updatePages() keeps st.kind within the table, so no check is needed here.
const PageKind& AlmanacPages::kind() const { return pageKinds()[st.kind]; }

void AlmanacPages::connectEvents()
{
    for (platform::TextBox* box : {ui.pageYear, ui.pageLatFrom, ui.pageLatTo, ui.pageFirstDate, ui.pageDays})
        connect(box, &platform::TextBox::change, this, &AlmanacPages::updatePages);
    // Both signals lead to the same handler. It works everything out afresh from the controls, so
    // a second run for one choice does no harm.
    for (platform::ComboBox* box : {ui.pageKind, ui.pagePaper}) {
        connect(box, &platform::ComboBox::change, this, &AlmanacPages::updatePages);
        connect(box, &platform::ComboBox::click, this, &AlmanacPages::updatePages);
    }
    connect(ui.pagePreview, &platform::Button::click, this, &AlmanacPages::previewPages);
    connect(ui.pagePrint, &platform::Button::click, this, &AlmanacPages::printPages);
    connect(ui.pageExport, &platform::Button::click, this, &AlmanacPages::exportWithDialog);
    connectActions();
}

// Brings the kind, the paper and the request in st up to date with the controls; drawPages() and
// requestReads() rely on st alone and do not read the fields again.
void AlmanacPages::updatePages()
{
    const int index = ui.pageKind->listIndex();
    // An index outside the table, such as -1 for no selection, falls back to the first kind.
    st.kind = index >= 0 && std::size_t(index) < pageKinds().size() ? std::size_t(index) : 0;
    const int paper = ui.pagePaper->listIndex();
    st.paper = paper >= 0 && std::size_t(paper) < std::size(papers) ? papers[paper] : Paper::A4;
    const PageKind& k = kind();
    const struct {
        platform::TextBox* box;
        PageInput input;
    } inputs[] = {{ui.pageYear, PageInput::Year},
                  {ui.pageLatFrom, PageInput::Latitudes},
                  {ui.pageLatTo, PageInput::Latitudes},
                  {ui.pageFirstDate, PageInput::Dates},
                  {ui.pageDays, PageInput::Dates}};
    for (const auto& in : inputs)
        in.box->setEnabled(k.takes(in.input));
    // Has to follow the loop above, because each caption copies the enabled state of its field.
    for (platform::Label* caption : findChildren<platform::Label*>())
        if (caption->buddy())
            caption->setEnabled(caption->buddy()->isEnabled());
    // The texts fill PageTexts by position, and all are strings: a swapped pair would still
    // compile.
    st.request = readPageRequest(k, {ui.pageYear->text(), ui.pageLatFrom->text(), ui.pageLatTo->text(),
                                     ui.pageFirstDate->text(), ui.pageDays->text()});
    // A summary is asked for only when the request has been read; otherwise the refusal takes its
    // place.
    const QString summary = st.request ? k.summary(*st.request) : QString::fromStdString(st.request.error);
    ui.pageSummary->setCaption(summary);
    ui.pageSummary->setToolTip(summary);
    platform::setForeColor(ui.pageSummary, st.request ? summaryColor : refusalColor);
}

bool AlmanacPages::drawPages(platform::DrawingSurface& page, const std::function<bool()>& newPage) const
{
    return st.request && kind().draw(page, *st.request, newPage);
}

bool AlmanacPages::requestReads()
{
    if (st.request)
        return true;
    // The message adds the full stop, so the refusal texts must end without one.
    hooks_.message(this, tr("Nothing to print: %1.").arg(QString::fromStdString(st.request.error)));
    return false;
}

void AlmanacPages::closeWindow() { close(); }

} // namespace orlinde
