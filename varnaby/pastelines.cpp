// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/pastelines.h"

#include <QCoreApplication>
#include "varnaby/plotitem.h"

namespace varnaby {

// Turns clipboard text into plot items and tells the user which lines were left out and why, and
// turns items back into text for copying. clipboardLines() splits the text, readPastedText() sorts
// its lines into accepted, refused and undrawable ones, and pasteMessage() words the last two
// groups. Line numbers count from 1 and include blank lines, so they agree with what the user sees
// in the source text.
QStringList clipboardLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // A CR LF pair is one line end; taken as two it would add an empty line and shift later
        // numbers.
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end still counts, but a closing line end adds no empty line:
    // "a\n\nb\n" gives "a", "" and "b".
    if (start < n)
        lines << text.mid(start);
    return lines;
}

PasteReading readPastedText(const QString& clipboardText)
{
    PasteReading r;
    const QStringList lines = clipboardLines(clipboardText);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Blank lines are skipped silently, yet i has counted them.
        if (line.isEmpty())
            continue;
        if (!isWellFormedItem(line)) {
            r.refused << int(i + 1);
            continue;
        }
        TypedItem item = typedItem(line);
        const ItemReading& read = item.reading;
        // Positions pass without the two checks below, which concern lines only.
        if (read.kind != ItemKind::Position) {
            if (lineStartProblem(read.lat, read.lon)) {
                r.undrawable.push_back({int(i + 1), PasteProblem::BeyondSheet});
                continue;
            }
            // The limit is 360 degrees of 60 miles, 21,600. A line that also starts too far north
            // or south has already been reported for that, so it is listed once.
            if (longerThanOnceRound(read.course)) {
                r.undrawable.push_back({int(i + 1), PasteProblem::BeyondOnceRound});
                continue;
            }
        }
        r.items << line;
        // The move comes last because read refers into item.
        r.rows.add(std::move(item));
    }
    return r;
}

namespace {

// "2, 5 to 7 and 9"; past a dozen runs, the rest counted: "..., 40 and 77 more".
QString lineList(const QList<int>& lines)
{
    QStringList runs;
    constexpr qsizetype shownRuns = 12;
    qsizetype i = 0, hiddenLines = 0;
    while (i < lines.size()) {
        qsizetype j = i;
        // Extends the run while numbers are consecutive, so the list has to be ascending: 5, 6, 7
        // is one run, written "5 to 7", while 5, 6 becomes "5, 6".
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        if (runs.size() < shownRuns)
            runs << (j == i ? QString::number(lines[i])
                            : QString::number(lines[i]) + (j == i + 1 ? QCoreApplication::translate("Paste", ", ") : QCoreApplication::translate("Paste", " to "))
                                  + QString::number(lines[j]));
        else
            hiddenLines += j - i + 1;
        // Moves past the whole run, shown or not.
        i = j + 1;
    }
    if (hiddenLines > 0)
        return QCoreApplication::translate("Paste", "%1 and %2 more").arg(runs.join(QCoreApplication::translate("Paste", ", ")), QString::number(hiddenLines));
    if (runs.size() == 1)
        return runs.front();
    // Needs at least one run, so callers pass no empty list.
    const QString last = runs.takeLast();
    return QCoreApplication::translate("Paste", "%1 and %2").arg(runs.join(QCoreApplication::translate("Paste", ", ")), last);
}

} // namespace

QString pasteRefusalMessage(const QList<int>& refusedLines)
{
    if (refusedLines.isEmpty())
        return {};
    const QString which = refusedLines.size() == 1
        ? QCoreApplication::translate("Paste", "Line %1 is not a plot item and was not pasted.").arg(refusedLines.front())
        : QCoreApplication::translate("Paste", "Lines %1 are not plot items and were not pasted.").arg(lineList(refusedLines));
    return QCoreApplication::translate("Paste", "%1 A plot item is a position such as \"L 38 10 N, Lo 122 10 W ,  1\" or a line such as "
                                          "\"a 5 T, z 45, L 38 10 N, Lo 122 10 W\".")
        .arg(which);
}

QString pasteMessage(const PasteReading& reading)
{
    QStringList parts;
    if (!reading.refused.isEmpty())
        parts << pasteRefusalMessage(reading.refused);
    // Gives one sentence per problem, in this fixed order, whatever order the lines came in.
    for (const PasteProblem problem : {PasteProblem::BeyondSheet, PasteProblem::BeyondOnceRound}) {
        QList<int> lines;
        for (const UndrawableLine& u : reading.undrawable)
            if (u.problem == problem)
                lines << u.line;
        if (lines.isEmpty())
            continue;
        const bool one = lines.size() == 1;
        const QString which = one ? QCoreApplication::translate("Paste", "Line %1 was not pasted: ").arg(lines.front())
                                  : QCoreApplication::translate("Paste", "Lines %1 were not pasted: ").arg(lineList(lines));
        QString why;
        if (problem == PasteProblem::BeyondSheet)
            why = one ? QCoreApplication::translate("Paste", "it starts beyond the sheet's 60° of latitude.")
                      : QCoreApplication::translate("Paste", "they start beyond the sheet's 60° of latitude.");
        else
            why = one ? QCoreApplication::translate("Paste", "it is longer than once round the earth (21,600 miles).")
                      : QCoreApplication::translate("Paste", "they are longer than once round the earth (21,600 miles).");
        parts << which + why;
    }
    // Empty when nothing was left out.
    return parts.join(QLatin1Char(' '));
}

QString copyText(const QStringList& items, int selected)
{
    // A negative index means no selection and copies everything; one past the end gives an empty
    // text.
    if (selected >= 0)
        return selected < items.size() ? items[selected] : QString();
    QString text;
    // Each item ends in a line feed, which clipboardLines() reads back without an extra line.
    for (const QString& line : items)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace varnaby
