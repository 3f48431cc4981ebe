// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/skydiscexport.h"

#include <algorithm>
#include <QCoreApplication>
#include <QPageSize>
#include "almanac/almanactext.h"
#include "almanac/dayeventlines.h"
#include "orlinde/exportformat.h"
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printerpage.h"
#include "platform/surface/svgsurface.h"
#include "sphere/figuretext.h"

namespace orlinde {

namespace {

// Writes the sky disc as a PDF page, a PNG image or an SVG drawing and returns a translated
// message when that fails. exportSkyDisc picks the format from the file name, and the two picture
// formats share drawPicture while the PDF goes through printSkyDiscPage. Both of these set the
// surface's scale before they measure or draw, since the disc's lengths are in that scale.
QString cannotWrite(const QString& fileName, const QString& why = {})
{
    QString text = QCoreApplication::translate("orlinde::SkyDisc", "Cannot write \"%1\"").arg(fileName);
    // The reason is appended after arg() has filled in the file name, so a percent sign in it is
    // not taken for a placeholder.
    if (!why.isEmpty())
        text += QStringLiteral(": ") + why;
    return text + QLatin1Char('.');
}

// Switches to pixels first, so that skyDiscPictureSide means the same length on the image and the
// SVG surface.
void drawPicture(platform::DrawingSurface& s, const std::vector<SkyDiscBody>& bodies)
{
    s.setScaleMode(platform::ScaleMode::Pixels);
    drawSkyDisc(s, skyDiscInSquare(skyDiscPictureSide), bodies, sphere::builtInSymbols(), sphere::screenTimeMedium());
}

} // namespace

// The latitude goes through the declination formatter, as both are signed angles written with N or
// S.
QString skyDiscTitle(const almanac::Instant& instant, double latitudeDegrees, double longitudeEastDegrees)
{
    return QString::fromStdString(almanac::formatDate(instant.date) + ' ' + almanac::formatUt(instant.utSeconds)
                                  + " UT  " + almanac::formatDeclination(latitudeDegrees) + "  "
                                  + almanac::formatLongitude(longitudeEastDegrees));
}

void printSkyDiscPage(platform::DrawingSurface& page, const std::vector<SkyDiscBody>& bodies, const QString& title)
{
    page.setScaleMode(platform::ScaleMode::Inches);
    sphere::printAt(page, 0.0f, 0.0f, title);
    // The disc fills the page's width below the title, an inch of margin for the letters.
    const double side = std::min(page.scaleWidth(), page.scaleHeight() - 1.0);
    const sphere::DiagramCircle disc{float(page.scaleWidth() / 2.0), float(0.5 + side / 2.0), float(side / 2.0 - 0.5)};
    drawSkyDisc(page, disc, bodies, sphere::builtInSymbols(), sphere::paperTimeMedium());
}

std::optional<QString> exportSkyDisc(const QString& fileName, const std::vector<SkyDiscBody>& bodies,
                                     const QString& title)
{
    // Settled before a surface is made, so a name with an unknown ending leaves no file behind.
    const std::optional<ExportFormat> format = exportFormatOf(fileName);
    if (!format)
        return QCoreApplication::translate("orlinde::SkyDisc",
                                           "Cannot tell the format of \"%1\": use a name ending in .pdf, .png or .svg.")
            .arg(fileName);
    switch (*format) {
    case ExportFormat::Pdf: {
        // Asked before the PdfFile is made, so a known obstacle is reported with its reason and
        // nothing is drawn.
        if (const QString obstacle = platform::writeObstacle(fileName); !obstacle.isEmpty())
            return cannotWrite(fileName, obstacle);
        platform::PdfFile pdf(fileName, title, QPageSize(QPageSize::Letter));
        printSkyDiscPage(pdf.page(), bodies, title);
        // The page must be fully drawn by now; success is known only from the result of finish().
        if (const platform::WriteResult wrote = pdf.finish(); !wrote)
            return cannotWrite(fileName, wrote.error);
        return std::nullopt;
    }
    case ExportFormat::Png: {
        // Drawn in memory and written in one call afterwards, so there is a single result to test.
        platform::ImageSurface image(skyDiscPictureSide, skyDiscPictureSide);
        drawPicture(image, bodies);
        if (const platform::WriteResult wrote = platform::writeImageFile(fileName, image.image(), "png"); !wrote)
            return cannotWrite(fileName, wrote.error);
        return std::nullopt;
    }
    case ExportFormat::Svg: {
        platform::SvgSurface svg(fileName, skyDiscPictureSide, skyDiscPictureSide, title);
        drawPicture(svg, bodies);
        // The surface has had the file name since it was made, but a failure shows only here, with
        // the reason in error().
        if (!svg.finish())
            return cannotWrite(fileName, svg.error());
        return std::nullopt;
    }
    }
    // Each case above returns, so this is reached only by a value outside the listed formats.
    return std::nullopt;
}

} // namespace orlinde
