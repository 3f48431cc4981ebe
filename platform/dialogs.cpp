// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include <algorithm>
#include <optional>
#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include "platform/settings.h"

namespace platform {

bool qtFileDialogsOnly() { return qEnvironmentVariable("SUITE_QT_FILE_DIALOGS") == QLatin1String("1"); }

PrintChoice showPrinterDialog(QWidget* parent, QPrinter& printer, const QString& title, bool pagesOneToOne,
                              PrintToFile toFile)
{
    QPrintDialog dialog(&printer, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (pagesOneToOne) {
        // One page: the range is fixed, no selection is offered, a file only when asked.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, toFile == PrintToFile::Offered);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setMinMax(1, 1);
        dialog.setFromTo(1, 1);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The caller keeps copies in a 16-bit counter and makes one document per copy; the
    // printer is set back to one copy so the print system does not multiply them again.
    const int copies = std::clamp(printer.copyCount(), 1, 32767);
    printer.setCopyCount(1);
    return {!accepted, copies};
}

QStringList qtNameFilters(const QString& classicFilter)
{
    QStringList filters;
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

namespace {

// The desktop's own dialog where it offers one (Qt asks the platform theme, or the
// desktop portal in a sandbox); Qt's own where it offers none, and where asked for.
void prepareFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode accept, QFileDialog::FileMode mode,
                       const QString& classicFilter)
{
    if (qtFileDialogsOnly())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    const QStringList filters = qtNameFilters(classicFilter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
}

// The extension of a Qt name filter's first pattern: "PNG Picture (*.png)" gives "png";
// empty for a pattern such as "*" that names no single extension.
QString filterSuffix(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {};
    const QString first = filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!first.startsWith(QLatin1String("*.")))
        return {};
    const QString ext = first.mid(2);
    const auto letterOrDigit = [](QChar c) { return c.isLetterOrNumber(); };
    const bool plain = !ext.isEmpty() && std::all_of(ext.cbegin(), ext.cend(), letterOrDigit);
    return plain ? ext : QString();
}

// A save dialog whose bare names take the suffix of the file type chosen, however it was
// chosen, before the dialog checks for a file to replace.
class SuffixByTypeDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void setFallbackSuffix(const QString& suffix)
    {
        fallback_ = suffix;
        setDefaultSuffix(suffix);
    }
    void accept() override
    {
        const QString own = filterSuffix(selectedNameFilter());
        setDefaultSuffix(own.isEmpty() ? fallback_ : own);
        QFileDialog::accept();
    }

private:
    QString fallback_;
};

bool confirmReplace(QWidget* parent, const QString& title, const QString& file)
{
    const QString text = QCoreApplication::translate("platform::Dialogs", "%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(file).fileName());
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// Runs the dialog in the folder last chosen in it (by its title); the file chosen, or
// nothing when the user cancelled. The chosen file's folder is the next start.
std::optional<QString> chosenFile(QFileDialog& dialog)
{
    const QString key = dialog.windowTitle();
    dialog.setDirectory(startFolder(key));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString file = dialog.selectedFiles().constFirst();
    // A folder not kept only costs the next dialog its start: the file itself is chosen.
    rememberFolder(key, QFileInfo(file).absolutePath());
    return file;
}

} // namespace

SaveChoice showSaveDialog(QWidget* parent, const QString& title, const QString& classicFilter,
                          const QString& defaultExtension)
{
    SuffixByTypeDialog dialog(parent, title);
    prepareFileDialog(dialog, QFileDialog::AcceptSave, QFileDialog::AnyFile, classicFilter);
    QString suffix = defaultExtension.trimmed();
    while (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    // The file type shown is the default extension's, and a bare name takes the suffix
    // of the type chosen: "PNG Picture" and "sheet" write sheet.png.
    const QStringList filters = qtNameFilters(classicFilter);
    for (const QString& filter : filters)
        if (!suffix.isEmpty() && filterSuffix(filter) == suffix) {
            dialog.selectNameFilter(filter);
            break;
        }
    dialog.setFallbackSuffix(suffix);
    std::optional<QString> file = chosenFile(dialog);
    const QString typeSuffix = filterSuffix(dialog.selectedNameFilter());
    // A desktop's own dialog may hand back a bare name, confirmed as such: it takes the
    // type's suffix here, and replacing a file of that name is confirmed here.
    if (file && QFileInfo(*file).suffix().isEmpty()) {
        const QString suffixed = *file + QLatin1Char('.') + (typeSuffix.isEmpty() ? suffix : typeSuffix);
        if (suffixed != *file + QLatin1Char('.')) {
            file = suffixed;
            if (QFileInfo::exists(*file) && !confirmReplace(parent, title, *file))
                file.reset();
        }
    }
    const int fileType = int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return {!file, file.value_or(QString()), fileType};
}

OpenChoice showOpenDialog(QWidget* parent, const QString& title, const QString& classicFilter)
{
    QFileDialog dialog(parent, title);
    prepareFileDialog(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, classicFilter);
    const std::optional<QString> file = chosenFile(dialog);
    return {!file, file.value_or(QString())};
}

} // namespace platform
