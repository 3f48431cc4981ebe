// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/exportformat.h"

#include <QFileInfo>

namespace orlinde {

// Compares the lower-cased text after the last dot, so "chart.v2.PDF" gives Pdf, while "chart" or
// "chart.jpg" falls through to nullopt.
std::optional<ExportFormat> exportFormatOf(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    if (ext == QLatin1String("png"))
        return ExportFormat::Png;
    if (ext == QLatin1String("svg"))
        return ExportFormat::Svg;
    return std::nullopt;
}

} // namespace orlinde
