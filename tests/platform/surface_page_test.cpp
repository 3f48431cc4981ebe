// SPDX-License-Identifier: GPL-3.0-or-later
// Printer pages: the recording page keeps every figure in inches and draws it on a
// page image at its own x and y resolution; the printer page ends documents.

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printerpage.h"
#include "platform/surface/recordingpage.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

namespace {

// 4 x 3 printable inches at 60 x 30 pixels per inch: a surface that took one
// resolution for both axes would put everything in the wrong place along one of them.
RecordingPage makePage() { return RecordingPage(4.0, 3.0, 60.0, 30.0); }

// The tolerance of 1e-9 takes up rounding from unit conversions and nothing more: a figure one
// pixel out on these pages is off by at least 1/60 inch and fails.
void expectPoint(const QPointF& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.x(), x, 1e-9) << what << ": x expected " << x << ", got " << got.x();
    EXPECT_NEAR(got.y(), y, 1e-9) << what << ": y expected " << y << ", got " << got.y();
}

} // namespace

TEST(SurfacePage, StartsAsAPrinterPage)
{
    RecordingPage page = makePage();
    EXPECT_EQ(page.scaleMode(), ScaleMode::Twips);
    EXPECT_NEAR(page.scaleWidth(), 4 * 1440, 1e-9);
    EXPECT_NEAR(page.scaleHeight(), 3 * 1440, 1e-9);
    EXPECT_EQ(page.foreColor(), rgb(0, 0, 0));
    EXPECT_EQ(page.drawWidth(), 1);
    EXPECT_EQ(page.drawStyle(), DrawStyle::Solid);
    EXPECT_EQ(page.drawMode(), DrawMode::CopyPen);
    EXPECT_EQ(page.fillStyle(), FillStyle::Transparent);
    // 4 inches at 60 is 240 across and 3 inches at 30 is 90 down; swapping the two resolutions
    // would give 120 by 180.
    EXPECT_EQ(page.pageImage().size(), QSize(240, 90));
    EXPECT_FALSE(page.documentOpen());
    EXPECT_EQ(page.documentsEnded(), 0);
}

TEST(SurfacePage, FiguresAreRecordedInInchesAndDrawnAtEachAxisResolution)
{
    RecordingPage page = makePage();
    ASSERT_TRUE(page.setScaleMode(ScaleMode::Inches));
    page.setForeColor(rgb(255, 0, 0));
    ASSERT_TRUE(page.line(1, 1, 3, 2));
    // Centre at pixel (120, 45); one inch of radius is 60 pixels across but 30 down, which gives
    // the extremes looked for below: right 180, top 15, bottom 75.
    ASSERT_TRUE(page.circle(2, 1.5, 1));
    // Changed after two figures are drawn: their records must keep the settings in force when they
    // were drawn, which is why recs[0] is still checked for width 1.
    page.setDrawWidth(3);
    page.setDrawStyle(DrawStyle::Dot);
    // The colour argument wins over the red fore colour for this call, and the box style turns the
    // record into a Box although the call is line().
    ASSERT_TRUE(page.line(0.5, 0.5, 1.5, 0.5, rgb(0, 0, 255), BoxStyle::Outline));

    const auto& recs = page.primitives();
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].kind, PrimitiveKind::Line);
    expectPoint(recs[0].points.at(0), 1, 1, "line start");
    expectPoint(recs[0].points.at(1), 3, 2, "line end");
    EXPECT_EQ(recs[0].color, rgb(255, 0, 0));
    EXPECT_EQ(recs[0].drawWidth, 1);

    EXPECT_EQ(recs[1].kind, PrimitiveKind::Circle);
    expectPoint(recs[1].points.at(0), 2, 1.5, "circle centre");
    EXPECT_NEAR(recs[1].radiusX, 1, 1e-9);
    EXPECT_NEAR(recs[1].radiusY, 1, 1e-9) << "round on paper";

    EXPECT_EQ(recs[2].kind, PrimitiveKind::Box);
    EXPECT_EQ(recs[2].drawWidth, 3);
    EXPECT_EQ(recs[2].drawStyle, DrawStyle::Dot);
    EXPECT_EQ(recs[2].color, rgb(0, 0, 255));
    EXPECT_EQ(page.primitivesOfKind(PrimitiveKind::Line).size(), 1u);

    // On the page image: x at 60 and y at 30 pixels per inch.
    const QImage& img = page.pageImage();
    EXPECT_EQ(img.pixel(60, 30) & 0xFFFFFF, qrgbOf(rgb(255, 0, 0)) & 0xFFFFFF) << "line start";
    // Midpoint (2, 1.5) inches. It is also the circle's centre, which stays readable because the
    // default fill is transparent.
    EXPECT_EQ(img.pixel(120, 45) & 0xFFFFFF, qrgbOf(rgb(255, 0, 0)) & 0xFFFFFF) << "line middle";
    // The circle's rightmost, top and bottom points, each looked for in a window of
    // its own away from the other figures.
    EXPECT_NEAR(inkBounds(img, kWhite, QRect(170, 35, 20, 20)).right(), 180, 1);
    // Columns 110 to 129 keep clear of the box, whose right end is near x = 90, and rows 5 to 24
    // keep clear of the line, which passes here at about y = 45.
    EXPECT_NEAR(inkBounds(img, kWhite, QRect(110, 5, 20, 20)).top(), 15, 1);
    EXPECT_NEAR(inkBounds(img, kWhite, QRect(110, 65, 20, 20)).bottom(), 75, 1);
    EXPECT_EQ(page.point(1, 1), -1) << "no pixels to read on paper";
}

TEST(SurfacePage, TextIsMeasuredAndPlacedInInchesOnBothAxes)
{
    RecordingPage page = makePage();
    ImageSurface screen(400, 300);
    page.setScaleMode(ScaleMode::Inches);
    screen.setScaleMode(ScaleMode::Inches);
    page.setFontSize(24);
    screen.setFontSize(24);
    const QString text = QStringLiteral("XXXX");
    // A font has the same size in inches whatever the device's resolution.
    EXPECT_NEAR(page.textWidth(text), screen.textWidth(text), 0.15 * screen.textWidth(text));
    // The slack is relative because a pixel is coarse here: at 30 per inch one row is 0.033 inch,
    // a tenth of the nominal 24 points, or 0.333 inch.
    EXPECT_NEAR(page.textHeight(text), screen.textHeight(text), 0.15 * screen.textHeight(text));

    page.setCurrentX(1);
    page.setCurrentY(1);
    const double w = page.textWidth(text);
    const double h = page.textHeight(text);
    ASSERT_TRUE(page.print(text));
    const auto texts = page.primitivesOfKind(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    expectPoint(texts[0].points.at(0), 1, 1, "text top-left");
    EXPECT_EQ(texts[0].text, text);
    EXPECT_NEAR(texts[0].font.pointSizeF(), 24, 1e-9);
    EXPECT_NEAR(texts[0].size.width(), w, 1e-9);
    EXPECT_NEAR(texts[0].size.height(), h, 1e-9);
    // Printing leaves the pen one text height lower, ready for a next line.
    EXPECT_NEAR(page.currentY(), 1 + h, 1e-9);

    const QRect ink = inkBounds(page.pageImage(), kWhite);
    ASSERT_FALSE(ink.isNull());
    // The glyphs' span in inches along each axis, through that axis's resolution.
    EXPECT_NEAR(ink.width() / 60.0, w, 0.25 * w);
    EXPECT_GE(ink.left() / 60.0, 1 - 0.05);
    EXPECT_GE(ink.top() / 30.0, 1 - 0.05);
    EXPECT_LE(ink.bottom() / 30.0, 1 + h + 0.05);
}

TEST(SurfacePage, ScaleChangesInTheMiddleOfAPage)
{
    // As a symbol is printed dot by dot: inches, then pixels, then points, and back.
    RecordingPage page = makePage();
    page.setScaleMode(ScaleMode::Inches);
    page.setCurrentX(2);
    page.setCurrentY(1);
    ASSERT_TRUE(page.setScaleMode(ScaleMode::Pixels));
    // Pixel mode uses the page's own resolution on each axis: 2 inches become 120 and 1 inch
    // becomes 30.
    EXPECT_NEAR(page.currentX(), 120, 1e-9);
    EXPECT_NEAR(page.currentY(), 30, 1e-9);
    page.setCurrentX(page.currentX() - 8);
    ASSERT_TRUE(page.setScaleMode(ScaleMode::Points));
    // Pixel 112 is 112 / 60 = 1.867 inches, or 134.4 points; the pen must carry the 8-pixel step
    // through the change, not return to 2 inches.
    EXPECT_NEAR(page.currentX(), 112.0 / 60 * 72, 1e-9);
    EXPECT_NEAR(page.currentY(), 72, 1e-9);
    page.setDrawWidth(3);
    ASSERT_TRUE(page.pset(144, 72));
    ASSERT_TRUE(page.setScaleMode(ScaleMode::Inches));
    ASSERT_TRUE(page.line(0, 0, 0.5, 0));
    const auto& recs = page.primitives();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].kind, PrimitiveKind::Dot);
    EXPECT_EQ(recs[0].drawWidth, 3);
    expectPoint(recs[0].points.at(0), 2, 1, "dot at 144, 72 points");
    expectPoint(recs[1].points.at(1), 0.5, 0, "line back in inches");
    // Draw width counts pixels, not inches: 3 covers columns 119 to 121 and rows 29 to 31, a
    // square in pixels despite the unequal resolutions.
    EXPECT_EQ(inkBounds(page.pageImage(), kWhite, QRect(110, 20, 20, 20)), QRect(119, 29, 3, 3));
}

TEST(SurfacePage, BlackAndWhitePiecesOfAPrintedDash)
{
    RecordingPage page = makePage();
    page.setScaleMode(ScaleMode::Inches);
    page.setDrawWidth(2);
    page.setDrawMode(DrawMode::Black);
    ASSERT_TRUE(page.line(1, 1, 3, 1, rgb(255, 0, 0)));
    page.setDrawMode(DrawMode::White);
    // Covers pixels 90 to 120 of a black line that runs from 60 to 180, so order matters: drawn
    // first, the white piece would be painted over.
    ASSERT_TRUE(page.line(1.5, 1, 2, 1));
    page.setDrawMode(DrawMode::Black);
    const QImage& img = page.pageImage();
    EXPECT_EQ(img.pixel(70, 30) & 0xFFFFFF, 0u) << "black piece";
    EXPECT_EQ(img.pixel(105, 30) & 0xFFFFFF, 0xFFFFFFu) << "white piece";
    EXPECT_EQ(img.pixel(150, 30) & 0xFFFFFF, 0u);
    const auto lines = page.primitivesOfKind(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].drawMode, DrawMode::Black);
    EXPECT_EQ(lines[1].drawMode, DrawMode::White);
}

TEST(SurfacePage, EndDocClosesOneDocumentAtATime)
{
    RecordingPage page = makePage();
    page.setScaleMode(ScaleMode::Inches);
    // Ending an empty document succeeds without counting one; a false result is kept for a real
    // failure, as the last test in this file checks.
    EXPECT_TRUE(page.endDoc()) << "nothing drawn, nothing sent";
    EXPECT_EQ(page.documentsEnded(), 0);

    page.line(0, 0, 1, 1);
    EXPECT_TRUE(page.documentOpen());
    ASSERT_TRUE(page.endDoc());
    EXPECT_FALSE(page.documentOpen());
    EXPECT_TRUE(page.primitives().empty());
    EXPECT_TRUE(inkBounds(page.pageImage(), kWhite).isNull()) << "a fresh page";

    page.line(0, 0, 2, 2);
    page.circle(1, 1, 0.5);
    // newPage() keeps the document open, so the figures on both sides of it end up in one document
    // with two page images.
    ASSERT_TRUE(page.newPage());
    page.pset(1, 1);
    ASSERT_TRUE(page.endDoc());

    ASSERT_EQ(page.documentsEnded(), 2);
    const auto& docs = page.documents();
    EXPECT_EQ(docs[0].primitives.size(), 1u);
    EXPECT_EQ(docs[0].pages.size(), 1u);
    ASSERT_EQ(docs[1].primitives.size(), 3u);
    EXPECT_EQ(docs[1].pages.size(), 2u);
    EXPECT_EQ(docs[1].primitives[1].page, 0);
    EXPECT_EQ(docs[1].primitives[2].page, 1);
    EXPECT_FALSE(inkBounds(docs[1].pages[0], kWhite).isNull());
    EXPECT_EQ(page.scaleMode(), ScaleMode::Inches) << "the settings outlive the document";
}

TEST(SurfacePage, PrinterPageEndsAndSendsItsDocuments)
{
    // Declared first and so destroyed last: the printer and page are gone before the folder with
    // the PDF files is removed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("first.pdf")));
    PrinterPage page(printer);
    EXPECT_EQ(page.scaleMode(), ScaleMode::Twips);
    page.setScaleMode(ScaleMode::Inches);
    EXPECT_NEAR(page.scaleWidth(), double(printer.width()) / printer.logicalDpiX(), 1e-9);
    EXPECT_NEAR(page.scaleHeight(), double(printer.height()) / printer.logicalDpiY(), 1e-9);
    EXPECT_GT(page.textHeight(QStringLiteral("X")), 0.05);
    EXPECT_LT(page.textHeight(QStringLiteral("X")), 0.5);

    page.setDrawMode(DrawMode::XorPen);  // no exclusive-or on paper: drawn as copy
    ASSERT_TRUE(page.line(1, 1, 3, 1));
    ASSERT_TRUE(page.circle(2, 3, 1));
    ASSERT_TRUE(page.print(QStringLiteral("Meridian Diagram")));
    EXPECT_EQ(page.point(1, 1), -1);
    EXPECT_TRUE(page.documentOpen());
    ASSERT_TRUE(page.endDoc());
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_FALSE(page.documentOpen());
    EXPECT_GT(QFile(dir.filePath(QStringLiteral("first.pdf"))).size(), 0);

    // The name is changed between documents, while none is open, so the next figure begins a
    // second file.
    printer.setOutputFileName(dir.filePath(QStringLiteral("second.pdf")));
    ASSERT_TRUE(page.line(0, 0, 1, 1));
    ASSERT_TRUE(page.endDoc());
    EXPECT_EQ(page.documentsEnded(), 2);
    EXPECT_GT(QFile(dir.filePath(QStringLiteral("second.pdf"))).size(), 0);
}

namespace {
// A global, since Qt takes a plain function as message handler, which cannot carry a counter of
// its own.
int beginWarnings = 0;
void countBeginWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QLatin1String("QPainter::begin")))
        ++beginWarnings;
}
} // namespace

TEST(SurfacePage, APrinterPageThatCannotBeginTriesOnce)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/page.pdf")));
    PrinterPage page(printer);
    beginWarnings = 0;
    // The handler is process-wide: it goes in just before drawing and is taken out before the
    // expectations run, so other tests keep their messages.
    const QtMessageHandler previous = qInstallMessageHandler(countBeginWarnings);
    // A sheet's worth of figures on a document that could not begin: each one a try,
    // and a line of Qt's on stderr, before the page kept the first failure.
    int drawn = 0;
    for (int k = 0; k < 300; ++k)
        drawn += page.line(0, 0, k, 1) ? 1 : 0;
    // The result must be false here, unlike for a page on which nothing was tried: the failure to
    // begin has to be remembered until the document is ended.
    const bool ended = page.endDoc();
    qInstallMessageHandler(previous);
    EXPECT_EQ(drawn, 0);
    EXPECT_FALSE(page.documentOpen());
    EXPECT_FALSE(ended) << "the document that never began is reported";
    // At most one, rather than exactly one, so a failure that Qt reports in other words passes as
    // well.
    EXPECT_LE(beginWarnings, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
