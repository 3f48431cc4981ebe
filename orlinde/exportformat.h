#pragma once
// The files the diagram can be exported to, told apart by the name's extension: the
// printed page as PDF, the screen diagram (meridian or time, as shown) as PNG or SVG.

#include <optional>
#include <QString>

namespace orlinde {

enum class ExportFormat { Pdf, Png, Svg };

// By the extension, in any letter case; none for any other name.
std::optional<ExportFormat> exportFormatOf(const QString& fileName);

} // namespace orlinde
