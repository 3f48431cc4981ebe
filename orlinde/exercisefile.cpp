// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/exercisefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include "orlinde/exercisepages.h"
#include "platform/pdffile.h"
#include "platform/surface/printerpage.h"

namespace orlinde {

// Picks the format of an exercise file from its name and writes the blocks in it.
// exerciseFileKind() is the judge of names: writeExerciseFile() asks it first and refuses before
// any file is touched, and callers can ask it earlier to refuse a name themselves.
std::optional<ExerciseFileKind> exerciseFileKind(const QString& path)
{
    // What follows the last dot: "set.old.PDF" gives "PDF" and so Pdf, "set.pdf.bak" gives "bak"
    // and so none.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return ExerciseFileKind::Text;
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return ExerciseFileKind::Pdf;
    return std::nullopt;
}

platform::WriteResult writeExerciseFile(const QString& path, const std::vector<exercises::ExerciseBlock>& blocks)
{
    const std::optional<ExerciseFileKind> kind = exerciseFileKind(path);
    if (!kind)
        return {QCoreApplication::translate("orlinde::ExerciseFile", "the name ends neither in .txt nor in .pdf")};
    if (*kind == ExerciseFileKind::Text) {
        const std::string text = exercises::exercisesText(blocks);
        // The size is passed along, so the bytes do not depend on a terminating zero.
        return platform::writeFileWhole(path, QByteArray(text.data(), qsizetype(text.size())));
    }
    return platform::writePdfPages(path, QStringLiteral("orlinde exercises"), QPageSize(QPageSize::A4),
                                   [&](platform::PrinterPage& page, const std::function<bool()>& newPage) {
                                       printParts(page, exerciseParts(blocks), newPage);
                                   });
}

} // namespace orlinde
