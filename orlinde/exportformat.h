// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the diagram can be exported to, told apart by the name's extension: the
// printed page as PDF, the screen diagram (meridian or time, as shown) as PNG or SVG.

#include <optional>
#include <QString>

namespace orlinde {

enum class ExportFormat { Pdf, Png, Svg };

// What an export holds: the diagram (the printed page, or the picture as shown), or the
// blank work sheet the Form button prints, which is a page and so written as PDF only.
enum class ExportContent { Diagram, BlankForm };

// By the extension, in any letter case; none for any other name.
std::optional<ExportFormat> exportFormatOf(const QString& fileName);

} // namespace orlinde
