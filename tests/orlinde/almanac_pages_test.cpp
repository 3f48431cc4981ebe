// SPDX-License-Identifier: GPL-3.0-or-later
// The Almanac Pages window: each kind of pages with the inputs it takes and what its
// pages come to; fields that do not read refused in the summary and by a message, with
// nothing printed or written; the pages printed on a recording target a document a copy,
// previewed (up to the preview's limit) and exported as a PDF on the paper chosen; its
// keys and its menu.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "orlinde/almanacpagekinds.h"
#include "orlinde/almanacpages.h"
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"
#include "platform/surface/recordingpage.h"
#include "recordingoutput.h"
#include "suite/actionmenu.h"
#include "suite/helpwindow.h"
#include "support/modalanswer.h"

using printtest::FailingPage;
using printtest::RecordingOutput;

namespace {

// The reference points into the table of kinds itself, which kindIndex() depends on. An unknown
// name is recorded as a failure, and the first kind is returned so that the caller still has
// something valid to work with.
const orlinde::PageKind& kindNamed(const char* name)
{
    for (const orlinde::PageKind& k : orlinde::pageKinds())
        if (QLatin1String(k.name) == QLatin1String(name))
            return k;
    ADD_FAILURE() << "no kind " << name;
    return orlinde::pageKinds().front();
}

// The distance of the kind from the start of the table: the third kind gives 2. This holds only
// while pageKinds() hands out the same contiguous table on every call.
int kindIndex(const char* name) { return int(&kindNamed(name) - orlinde::pageKinds().data()); }

// A diagram window with its Almanac Pages window open, the printer replaced by a recording and the
// messages collected in a list. `copies` is the answer to the print request, nullopt being Cancel,
// and `fail` picks the point at which the page refuses.
struct PagesBench : form1test::Window {
    explicit PagesBench(std::optional<int> copies = 1, FailingPage::Fail fail = FailingPage::Fail::None)
    {
        // The window is opened through its command, and only then is its pointer read. The print
        // target and the message hook can't be set earlier.
        f().controls().actionAlmanacPages->trigger();
        pages = f().almanacPages();
        auto out = std::make_unique<RecordingOutput>(copies, fail);
        // The bench keeps a plain pointer to read the recording by, while the window owns the
        // target.
        output = out.get();
        pages->setPrintTarget(std::move(out));
        // Collected in place of being shown, so that a message can be compared and no box waits
        // for an answer.
        pages->hooks().message = [this](QWidget*, const QString& text) { messages << text; };
    }
    const orlinde::AlmanacPagesControls& p() const { return pages->controls(); }
    // Chooses by row number, which takes the list to be in the order of pageKinds().
    void choose(const char* kind) { p().pageKind->setListIndex(kindIndex(kind)); }
    const platform::RecordingPage& page() const { return output->page_; }

    orlinde::AlmanacPages* pages = nullptr;
    RecordingOutput* output = nullptr;
    QStringList messages;
};

// Counts the page objects in the bytes of a PDF. The word boundary keeps out the page tree, whose
// type is /Pages: after "Page" comes an "s", so there is no boundary. Latin-1 turns each byte into
// one character, so no byte is lost on the way.
qsizetype pdfPages(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
}

// A file that can't be opened gives the same empty array as an empty file, so a test has to
// compare with content that is not empty.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fields are filled once, before any kind is chosen, and keep their texts while the kinds
// change. Each row then tells which fields are enabled and what the summary makes of those that
// count.
TEST(AlmanacPages, EachKindTakesItsInputsAndSaysWhatItsPagesComeTo)
{
    PagesBench b;
    EXPECT_TRUE(b.pages->isVisible());
    EXPECT_EQ(b.pages->objectName(), QStringLiteral("AlmanacPages"));
    EXPECT_EQ(b.pages->windowTitle(), QStringLiteral("Almanac Pages"));
    b.p().pageYear->setText(QStringLiteral("2027"));
    b.p().pageLatFrom->setText(QStringLiteral("38N"));
    b.p().pageFirstDate->setText(QStringLiteral("2027-03-20"));
    b.p().pageDays->setText(QStringLiteral("3"));
    const struct {
        const char* kind;
        const char* caption;
        bool year, latitudes, dates;
        const char* summary;
    } rows[] = {
        {"daily", "Daily pages", false, false, true, "1 opening of up to three days, a left and a right page, from 2027-03-20"},
        {"increments", "Increments and corrections", false, false, false,
         "60 pages, a minute a page: the increments of its seconds and its v or d corrections"},
        {"altitude", "Altitude correction tables", false, false, false,
         "20 tables: the Sun, the stars and planets, the dip, the Moon and the additional refraction"},
        {"polaris", "Polaris tables", true, false, false, "3 pages: a0, a1, a2 and the azimuth for 2027, twelve columns of LHA Aries a page"},
        {"reduction", "Sight reduction tables", false, true, false, "360 pages, an LHA a page, for latitude 38\u00b0 N"},
    };
    // As many rows as the list has kinds, so a new kind can't be added without a row here.
    ASSERT_EQ(b.p().pageKind->listCount(), int(std::size(rows)));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        b.choose(row.kind);
        EXPECT_EQ(b.p().pageKind->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(b.p().pageYear->isEnabled(), row.year);
        EXPECT_EQ(b.p().pageLatFrom->isEnabled(), row.latitudes);
        EXPECT_EQ(b.p().pageLatTo->isEnabled(), row.latitudes);
        EXPECT_EQ(b.p().pageFirstDate->isEnabled(), row.dates);
        EXPECT_EQ(b.p().pageDays->isEnabled(), row.dates);
        EXPECT_EQ(b.p().pageSummary->caption().toStdString(), row.summary);
    }
    // A field that does not apply looks so: its face is the window's, not white, and its
    // caption greys with it.
    b.choose("polaris");
    // Samples one pixel at half height, four in from the right edge: inside the frame and away
    // from the start of the text, so that it shows the background.
    const auto face = [](QWidget* box) { return box->grab().toImage().pixelColor(box->width() - 4, box->height() / 2); };
    EXPECT_EQ(face(b.p().pageYear), QColor(Qt::white));
    EXPECT_NE(face(b.p().pageDays), QColor(Qt::white));
    for (const platform::Label* caption : b.pages->findChildren<platform::Label*>()) {
        // Only a label with a buddy is the caption of a field. For the Polaris tables the year's
        // caption alone may be enabled.
        if (caption->buddy()) {
            EXPECT_EQ(caption->isEnabled(), caption->buddy() == b.p().pageYear) << caption->caption().toStdString();
        }
    }
    b.choose("reduction");
    // The latitude from still reads 38N, so the range runs downwards. Both ends count: 38, 37 and
    // 36 make 3 latitudes, and 3 times 360 pages is 1080.
    b.p().pageLatTo->setText(QStringLiteral("36N"));
    EXPECT_EQ(b.p().pageSummary->caption(),
              QStringLiteral("1080 pages, an LHA a page, for the 3 latitudes 38\u00b0 N to 36\u00b0 N"));
}

// The fields as the kinds read them, refusals among them; a kind that takes no field
// reads none, whatever it holds.
TEST(AlmanacPages, TheFieldsReadOrSayWhyNot)
{
    // A kind made up here with nothing but its mask of inputs. The last two members can be null
    // because this test only reads fields and asks for no pages.
    const orlinde::PageKind daily{"daily", "Daily pages", unsigned(orlinde::PageInput::Dates), nullptr, nullptr};
    const struct {
        const char* name;
        const orlinde::PageKind& kind;
        // The five texts are, in order, the year, the latitude from, the latitude to, the first
        // date and the days. Many rows try both sides of a limit: 3 days from 2100-12-29 end on
        // the 31st and read, while 3 days from the 30th would end on 1 January 2101 and are
        // refused.
        orlinde::PageTexts texts;
        const char* refusal;   // empty: reads
    } rows[] = {
        {"a year", kindNamed("polaris"), {" 2027 ", "", "", "", ""}, ""},
        {"the first year", kindNamed("polaris"), {"1900", "", "", "", ""}, ""},
        {"a year before", kindNamed("polaris"), {"1899", "", "", "", ""}, "Year: the tables are for a year from 1900 to 2100, not \"1899\""},
        {"a year after", kindNamed("polaris"), {"2101", "", "", "", ""}, "Year: the tables are for a year from 1900 to 2100, not \"2101\""},
        {"no year", kindNamed("polaris"), {"", "", "", "", ""}, "Year: the tables are for a year from 1900 to 2100, not \"\""},
        {"a part year", kindNamed("polaris"), {"2027.5", "", "", "", ""}, "Year: the tables are for a year from 1900 to 2100, not \"2027.5\""},
        {"a latitude", kindNamed("reduction"), {"", "0N", "", "", ""}, ""},
        {"a range", kindNamed("reduction"), {"", "89S", "89N", "", ""}, ""},
        {"a latitude not whole", kindNamed("reduction"), {"", "38 30N", "", "", ""},
         "Latitude from: the tables are by whole degrees of latitude, not \"38 30N\""},
        {"the pole", kindNamed("reduction"), {"", "10N", "90N", "", ""}, "Latitude to: the tables end at 89\u00b0, not \"90N\""},
        {"no latitude", kindNamed("reduction"), {"", "", "", "", ""}, "Latitude from: "},
        {"the increments read nothing", kindNamed("increments"), {"x", "x", "x", "x", "x"}, ""},
        {"three days", daily, {"", "", "", "2027-03-20", "3"}, ""},
        {"to the almanac's last day", daily, {"", "", "", "2100-12-29", "3"}, ""},
        {"past it", daily, {"", "", "", "2100-12-30", "3"},
         "Days: 3 days from 2100-12-30 run past the almanac's last day, 2100-12-31"},
        {"a year of days", daily, {"", "", "", "2027-01-01", "366"}, ""},
        {"no days", daily, {"", "", "", "2027-01-01", "0"}, "Days: a whole number of days from 1 to 366, not \"0\""},
        {"too many days", daily, {"", "", "", "2027-01-01", "367"}, "Days: a whole number of days from 1 to 366, not \"367\""},
        {"a date that is not", daily, {"", "", "", "2027-02-30", "3"}, "First date: "},
        {"a date before the almanac", daily, {"", "", "", "1899-12-31", "3"}, "First date: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto r = orlinde::readPageRequest(row.kind, row.texts);
        const std::string refusal = row.refusal;
        if (refusal.empty()) {
            EXPECT_TRUE(r) << r.error;
        } else {
            ASSERT_FALSE(r);
            // A row ending "field: " names the field, and the almanac's own refusal follows.
            if (refusal.back() == ' ') {
                // Only the name of the field is fixed by this test. The wording after it comes
                // from elsewhere and may change without breaking the row.
                EXPECT_EQ(r.error.substr(0, refusal.size()), refusal) << r.error;
                // More than ten characters have to follow the name, so a refusal that gives no
                // reason fails.
                EXPECT_GT(r.error.size(), refusal.size() + 10) << r.error;
            } else {
                EXPECT_EQ(r.error, refusal);
            }
        }
    }
    // The value that is read matters too, not just that it reads: south is negative, so 2S becomes
    // -2, and the range crosses the equator up to 40.
    const auto range = orlinde::readPageRequest(kindNamed("reduction"), {"", "2S", "40N", "", ""});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->firstLatitude, -2);
    EXPECT_EQ(range->lastLatitude, 40);
    const auto days = orlinde::readPageRequest(daily, {"", "", "", "2027-03-20", "7"});
    ASSERT_TRUE(days);
    EXPECT_EQ(days->firstDate, (almanac::CivilDate{2027, 3, 20}));
    EXPECT_EQ(days->days, 7);
}

// The refusal has to come before anything is asked. With no dialog answer set up, a print preview
// or file dialog opened by one of the three buttons would wait for a person.
TEST(AlmanacPages, AFieldThatDoesNotReadIsToldAndNothingIsPrintedOrWritten)
{
    PagesBench b;
    b.choose("polaris");
    b.p().pageYear->setText(QStringLiteral("1899"));
    const QString why = QStringLiteral("Year: the tables are for a year from 1900 to 2100, not \"1899\"");
    EXPECT_EQ(b.p().pageSummary->caption(), why);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.pdf"));
    b.p().pagePrint->press();
    b.p().pagePreview->press();
    b.p().pageExport->press();
    // exportPdf() returns its refusal to the caller and adds nothing to the messages, which is why
    // just three are expected below.
    EXPECT_EQ(b.pages->exportPdf(file), QStringLiteral("Nothing to export: %1.").arg(why));
    // One message for each button. Export speaks of printing as well, since the button is refused
    // with the same words as the other two.
    EXPECT_EQ(b.messages, QStringList(3, QStringLiteral("Nothing to print: %1.").arg(why)));
    // The printer was not even asked for the number of copies.
    EXPECT_EQ(b.output->asked, 0);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(AlmanacPages, PrintsEveryPageADocumentACopy)
{
    // Two copies make two complete documents of three pages each, not one document of six.
    PagesBench b(2);
    b.choose("polaris");
    b.p().pageYear->setText(QStringLiteral("2027"));
    b.p().pagePrint->press();
    EXPECT_EQ(b.output->asked, 1);
    ASSERT_EQ(b.page().documentsEnded(), 2);
    for (const platform::RecordedDocument& d : b.page().documents()) {
        EXPECT_EQ(d.pages.size(), 3u);
        // Three pages share the 360 degrees of LHA Aries, 120 to a page, so this is the title of
        // the middle page. Finding it once in each document shows that no page was drawn twice.
        const auto title = std::count_if(d.primitives.begin(), d.primitives.end(), [](const platform::PagePrimitive& p) {
            return p.text.startsWith(QStringLiteral("Polaris 2027, LHA Aries 120\u00b0\u2013239\u00b0"));
        });
        EXPECT_EQ(title, 1);
    }
    EXPECT_TRUE(b.messages.isEmpty());

    // With Cancel for an answer the request is still made once, but no document is finished.
    PagesBench cancelled(std::nullopt);
    cancelled.p().pagePrint->press();
    EXPECT_EQ(cancelled.output->asked, 1);
    EXPECT_EQ(cancelled.page().documentsEnded(), 0);
}

TEST(AlmanacPages, APrinterThatCannotBeginIsToldOnce)
{
    // Three copies are wanted and the first can't begin. The single message shows that the
    // remaining copies are not tried, or at least not reported one by one.
    PagesBench b(3, FailingPage::Fail::Begin);
    b.p().pagePrint->press();
    EXPECT_EQ(b.messages, QStringList{QStringLiteral("The printer could not begin the page. Nothing was printed.")});
}

TEST(AlmanacPages, PreviewShowsThePagesUpToItsLimit)
{
    // Polaris takes no latitudes, so its empty fields do not matter. From 1S to 1N there are three
    // latitudes, 1S, 0 and 1N, and the 1080 pages are cut to the limit.
    const struct {
        const char* kind;
        const char* from;
        const char* to;
        int pages;
    } rows[] = {
        {"polaris", "", "", 3},
        {"reduction", "1S", "1N", orlinde::AlmanacPages::previewPageLimit},   // 1080 pages
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        // The three copies must not show: a preview counts the pages of one copy, and the target
        // is not asked at all.
        PagesBench b(3);
        b.choose(row.kind);
        b.p().pageLatFrom->setText(QString::fromLatin1(row.from));
        b.p().pageLatTo->setText(QString::fromLatin1(row.to));
        // Stays at -1 if the dialog has no preview widget, which no row expects.
        int pages = -1;
        // Runs while press() below is held up by the modal dialog. The page count has to be read
        // before reject(), which closes the dialog and lets press() return.
        testsupport::ModalAnswer answer([&](QWidget* dialog) {
            auto* d = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(d, nullptr);
            if (auto* preview = d->findChild<QPrintPreviewWidget*>())
                pages = preview->pageCount();
            d->reject();
        });
        b.p().pagePreview->press();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(pages, row.pages);
        EXPECT_EQ(b.output->asked, 0);
    }
}

// The PDF on the paper chosen: Letter is 612 points wide, A4 595.
TEST(AlmanacPages, ExportsThePdfOnThePaperChosen)
{
    PagesBench b;
    b.choose("polaris");
    b.p().pageYear->setText(QStringLiteral("2027"));
    QTemporaryDir dir;
    const struct {
        orlinde::Paper paper;
        const char* width;
    } rows[] = {{orlinde::Paper::Letter, "612"}, {orlinde::Paper::A4, "595"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        // The list of papers has A4 at row 0 and Letter at row 1. The state is checked next, so a
        // change in that order shows up before any file is looked at.
        b.p().pagePaper->setListIndex(row.paper == orlinde::Paper::Letter ? 1 : 0);
        EXPECT_EQ(b.pages->state().paper, row.paper);
        // Each paper gets a file of its own, so the second pass can't read what the first one
        // wrote.
        const QString file = dir.filePath(QStringLiteral("polaris-%1.pdf").arg(QLatin1String(row.width)));
        EXPECT_EQ(b.pages->exportPdf(file), std::nullopt);
        const QByteArray bytes = contents(file);
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_EQ(pdfPages(bytes), 3);
        // Takes the whole points of the width only. A4 is 210 mm, or about 595.28 points, and the
        // digits stop at the decimal point.
        const auto box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+(\\d+)")).match(QString::fromLatin1(bytes));
        ASSERT_TRUE(box.hasMatch());
        EXPECT_EQ(box.captured(1), QLatin1String(row.width));
    }

    // Through the file dialog, a name typed without its extension.
    b.choose("increments");
    // Set up before the button is pressed, as the file dialog is modal. The name goes in as
    // "increments", and the file is then looked for as increments.pdf.
    testsupport::ModalAnswer answer(testsupport::typeFileName(dir.path(), QStringLiteral("increments")));
    b.p().pageExport->press();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(pdfPages(contents(dir.filePath(QStringLiteral("increments.pdf")))), 60);
    EXPECT_TRUE(b.messages.isEmpty()) << b.messages.join(QLatin1Char('\n')).toStdString();
}

TEST(AlmanacPages, AFailedExportLeavesTheOldFileAndSaysSo)
{
    PagesBench b;
    QTemporaryDir dir;
    // An existing file is the point of the test: a failed export must not leave it cut short or
    // replaced.
    const QString file = dir.filePath(QStringLiteral("old.pdf"));
    {
        // The block closes the file, so its bytes are on disk before the export starts.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\n");
    }
    {
        // The fault lasts as long as this block. The error must name the file and also say that
        // the old one was left alone.
        platform::ScopedSpoolFault fault(4000);
        const auto error = b.pages->exportPdf(file);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->startsWith(QStringLiteral("Cannot write \"%1\": ").arg(file))) << error->toStdString();
        EXPECT_TRUE(error->endsWith(QStringLiteral("The file there was left as it was."))) << error->toStdString();
    }
    // Compared byte for byte, so the message's promise is checked against the file itself.
    EXPECT_EQ(contents(file), QByteArray("old\n"));
    // A second way to fail, with no fault set: the folder does not exist. The error is returned
    // with the same opening words.
    const auto folder = b.pages->exportPdf(dir.filePath(QStringLiteral("no/such/folder/p.pdf")));
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->startsWith(QStringLiteral("Cannot write \""))) << folder->toStdString();
}

TEST(AlmanacPages, EscAndCtrlWCloseTheWindowAndF1OpensTheGuideAtItsTables)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } rows[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}};
    PagesBench b;
    for (const auto& row : rows) {
        // Each key closes the window, so it is opened again for the next pass. The pointer in the
        // bench is used throughout, which relies on the same window being shown again and not a
        // new one made.
        b.f().openAlmanacPages();
        // Shortcuts work only in the active window, and a window becomes active some time after it
        // is shown.
        ASSERT_TRUE(QTest::qWaitForWindowActive(b.pages));
        // The key goes to a text field, as it would for someone typing, and must still reach the
        // window's command.
        b.p().pageYear->setFocus();
        QTest::keyClick(b.p().pageYear, row.key, row.mods);
        EXPECT_FALSE(b.pages->isVisible()) << row.key;
    }
    b.f().openAlmanacPages();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.pages));
    QTest::keyClick(b.p().pageLatFrom, Qt::Key_F1);
    // The guide is looked up from this window and not from the diagram window, since F1 was
    // pressed here.
    suite::HelpWindow* help = suite::helpWindowOf(*b.pages);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->text()->toHtml().contains(QStringLiteral("almanac-pages")));
    // A guide opened at its top would have the bar at 0, so a value above that shows that it moved
    // on to a section.
    EXPECT_GT(help->text()->verticalScrollBar()->value(), 0) << "shown from its section on the tables";
    help->close();
}

// The diagram window's key for the window is none of Qt's standard keys on this desktop
// (Ctrl+Shift+A is Deselect on X11), so no text box or dialog takes it first.
TEST(AlmanacPages, TheKeyThatOpensItIsNoStandardKey)
{
    // The meta-enum lets the test go through every standard key that this Qt knows, with no list
    // to keep up. The bindings are those of the platform it runs on, so a clash on another desktop
    // shows only there.
    form1test::Window w;
    const QKeySequence key = w.f().controls().actionAlmanacPages->shortcut();
    EXPECT_EQ(key, QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < standard.keyCount(); ++i)
        EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(standard.value(i))).contains(key))
            << standard.key(i);
    // The key is free, and the action that carries it does open the window.
    w.f().controls().actionAlmanacPages->trigger();
    ASSERT_NE(w.f().almanacPages(), nullptr);
    EXPECT_TRUE(w.f().almanacPages()->isVisible());
}

TEST(AlmanacPages, ItsMenuListsItsCommands)
{
    PagesBench b;
    QStringList entries;
    // Compared whole and in order. shortcut() gives only the first key of an action, so Close
    // appears with Esc although Ctrl+W closes the window too.
    for (const QAction* a : suite::openActionMenu(b.pages, QPoint(10, 10))->actions())
        entries << a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::PortableText);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Print\u2026\tCtrl+P"), QStringLiteral("Print Preview\tCtrl+Shift+P"),
                                    QStringLiteral("Export PDF\u2026\tCtrl+E"), QStringLiteral("Close\tEsc"),
                                    QStringLiteral("Quit\tCtrl+Q"),
                                    QStringLiteral("Guide\tF1"), QStringLiteral("About\t")}));
}

// Pictures for a person to look at: with ORLINDE_SCREENSHOT_DIR set, the window on the
// Polaris tables and on a latitude that does not read (under a real X server for real widgets).
TEST(AlmanacPages, SavesPicturesOfTheWindow)
{
    // Unset in an ordinary run, and the test is then reported as skipped and not as passed.
    const QString dir = qEnvironmentVariable("ORLINDE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "ORLINDE_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    PagesBench b;
    b.choose("polaris");
    b.p().pageYear->setText(QStringLiteral("2027"));
    // Lets the pending layout and paint events run, so that the picture shows the window as it
    // stands after the change.
    QApplication::processEvents();
    EXPECT_TRUE(b.pages->grab().save(QDir(dir).filePath(QStringLiteral("almanac-pages.png"))));
    b.choose("reduction");
    // The tables end at 89 degrees, so 90N is refused and the summary in the picture gives the
    // reason.
    b.p().pageLatFrom->setText(QStringLiteral("90N"));
    QApplication::processEvents();
    EXPECT_TRUE(b.pages->grab().save(QDir(dir).filePath(QStringLiteral("almanac-pages-refused.png"))));
}

} // namespace
