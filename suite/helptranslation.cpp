// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/helptranslation.h"

#include <QCoreApplication>
#include <QStringList>

namespace suite {

namespace {

// QCommandLineParser breaks its lines before column 79.
constexpr qsizetype helpWidth = 79;

// The column where an entry's description starts: after its names and the first run of
// two or more blanks; 0 for a line that is no entry.
qsizetype descriptionColumn(const QString& line)
{
    if (!line.startsWith(QLatin1String("  ")) || line.size() < 3 || line[2].isSpace())
        return 0;
    const qsizetype gap = line.indexOf(QLatin1String("  "), 2);
    if (gap < 0)
        return 0;
    qsizetype column = gap;
    while (column < line.size() && line[column] == QLatin1Char(' '))
        ++column;
    return column < line.size() ? column : 0;
}

bool continues(const QString& line, qsizetype column)
{
    return line.size() > column && line.left(column).trimmed().isEmpty() && !line[column].isSpace();
}

// `text` broken at blanks into lines of at most `width` characters (a longer word alone).
QStringList wrapped(const QString& text, qsizetype width)
{
    QStringList lines;
    QString current;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!current.isEmpty() && current.size() + 1 + word.size() > width) {
            lines << current;
            current.clear();
        }
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

} // namespace

QString translatedHelpText(const QString& help, const char* context)
{
    const QStringList lines = help.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype column = descriptionColumn(lines[i]);
        if (column == 0) {
            out << lines[i];
            continue;
        }
        qsizetype end = i + 1;
        QStringList pieces{lines[i].mid(column)};
        while (end < lines.size() && continues(lines[end], column))
            pieces << lines[end++].mid(column);
        const QString source = pieces.join(QLatin1Char(' '));
        const QString translation = QCoreApplication::translate(context, source.toUtf8().constData());
        if (translation == source) {
            for (qsizetype k = i; k < end; ++k)
                out << lines[k];
        } else {
            const QStringList again = wrapped(translation, std::max<qsizetype>(20, helpWidth - column));
            out << lines[i].left(column) + again.first();
            for (qsizetype k = 1; k < again.size(); ++k)
                out << QString(column, QLatin1Char(' ')) + again[k];
        }
        i = end - 1;
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace suite
