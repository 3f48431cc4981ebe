// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Almanac Pages window: the printed tables a class works with (the increments and
// corrections, the altitude correction tables, the Polaris tables of a year, the sight
// reduction tables of a latitude or a range of them; orlinde/almanacpagekinds.h lists the
// kinds), with the inputs the chosen kind takes, what its pages come to, and Preview,
// Print and Export PDF. The pages are laid out on the page they are drawn on: the
// printer's as its dialog set it up, the preview's as its page setup says, and for the
// preview's first page and the PDF the paper chosen here. Fields that do not read are
// told in the summary line; Preview, Print and Export then say why in a message and do
// nothing more.

#include <memory>
#include <optional>
#include <QString>
#include <QWidget>
#include "almanac/outcome.h"
#include "orlinde/almanacpagekinds.h"
#include "orlinde/pagepaper.h"
#include "platform/printtarget.h"
#include "suite/windowhooks.h"

namespace platform {
class Button;
class ComboBox;
class DrawingSurface;
class Label;
class TextBox;
}

namespace orlinde {

struct AlmanacPagesControls {
    platform::ComboBox* pageKind = nullptr;   // a row of pageKinds() each
    platform::TextBox* pageYear = nullptr;
    platform::TextBox* pageLatFrom = nullptr;
    platform::TextBox* pageLatTo = nullptr;
    platform::TextBox* pageFirstDate = nullptr;
    platform::TextBox* pageDays = nullptr;
    platform::ComboBox* pagePaper = nullptr;  // a row of papers each
    platform::Label* pageSummary = nullptr;   // what the pages come to, or why nothing
    platform::Button* pagePreview = nullptr;
    platform::Button* pagePrint = nullptr;
    platform::Button* pageExport = nullptr;
};

struct AlmanacPagesState {
    std::size_t kind = 0;                          // of pageKinds()
    almanac::Outcome<PageRequest> request = almanac::Outcome<PageRequest>::refused("");
    Paper paper = Paper::A4;
};

class AlmanacPages : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (the diagram window).
    explicit AlmanacPages(QWidget* owner);
    ~AlmanacPages() override;

    const AlmanacPagesControls& controls() const { return ui; }
    const AlmanacPagesState& state() const { return st; }
    const PageKind& kind() const;

    // The most pages the preview shows; print or export for more.
    static constexpr int previewPageLimit = 400;

    // ---- routines -------------------------------------------------------------
    // Reads the kind, the paper and the fields again: the inputs the kind takes are
    // enabled, the others not, and the summary says what the pages come to or why not.
    void updatePages();
    // Every page of the request on `page`, newPage between them; false when nothing
    // could be drawn (or a page started).
    bool drawPages(platform::DrawingSurface& page, const std::function<bool()>& newPage) const;
    // The printer dialog, then one document of every page per copy; Cancel prints
    // nothing, a page that cannot be begun or ended is told once.
    void printPages();
    // The pages in the print preview, on the chosen paper, the first previewPageLimit.
    void previewPages();
    // The pages as a PDF on the chosen paper through the checked write: the message of
    // what failed, or none.
    std::optional<QString> exportPdf(const QString& fileName);
    // The file dialog, then exportPdf.
    void exportWithDialog();
    // Esc and Ctrl+W.
    void closeWindow();

    // ---- hooks for tests -----------------------------------------------------------
    void setPrintTarget(std::unique_ptr<platform::PrintTarget> target) { printTarget_ = std::move(target); }
    // The message boxes (quit, ask and beep are not used here).
    suite::WindowHooks& hooks() { return hooks_; }

private:
    void buildControls();
    void connectEvents();
    // Print, its preview, Export, Close (Esc, Ctrl+W), the guide and About as actions.
    void connectActions();
    // The request, or false after a message saying why there is none.
    bool requestReads();
    platform::PrintTarget& printTarget();

    AlmanacPagesControls ui;
    AlmanacPagesState st;
    std::unique_ptr<platform::PrintTarget> printTarget_;
    suite::WindowHooks hooks_{tr("Almanac Pages")};
};

} // namespace orlinde
