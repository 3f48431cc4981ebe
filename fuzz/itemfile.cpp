// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's question files: the item syntax read in both record layouts (four items
// for q.txt, two for q2.txt), the tables built from a file on disk with their messages,
// and the answers of the diagram questions as the quiz compares them.
#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <variant>
#include "fuzzcheck.h"
#include "tallowin/diagramanswer.h"
#include "terms/itemreader.h"
#include "terms/questionfiles.h"
#include "tallowin/quizdrill.h"

using namespace tallowin;
using namespace terms;

namespace {

// Records written back one to a line, every item quoted, as a file of either layout may be.
QString quotedRecords(const std::vector<QStringList>& records)
{
    QString text;
    for (const QStringList& r : records) {
        QStringList quoted;
        for (const QString& item : r)
            quoted << QLatin1Char('"') + item + QLatin1Char('"');
        text += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text;
}

bool anyQuote(const std::vector<QStringList>& records)
{
    for (const QStringList& r : records)
        for (const QString& item : r)
            if (item.contains(QLatin1Char('"')))
                return true;
    return false;
}

void checkRecords(const QString& text, int itemsPerRecord)
{
    const ItemRecords read = readItemRecords(text, itemsPerRecord);
    for (const QStringList& r : read.records)
        FUZZ_CHECK(r.size() == itemsPerRecord, text);
    if (read.unfinishedRecord)
        FUZZ_CHECK(*read.unfinishedRecord >= int(read.records.size()) + 1, text);
    // The same records in the other shape read the same: the reader sees no difference
    // between records on one line and records spread out, quoted or not. (In a file that
    // ends inside a record, blank records before it are kept, as they are not at the end.)
    if (!read.unfinishedRecord && !anyQuote(read.records)) {
        const ItemRecords again = readItemRecords(quotedRecords(read.records), itemsPerRecord);
        FUZZ_CHECK(!again.unfinishedRecord && again.records == read.records, text);
    }
}

// The file the quiz opens, rewritten for every input; in memory where the system
// offers a folder there, as a disk would slow every run.
const QString& questionFile()
{
    static const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                                           : QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX");
    static const std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>(base);
    static const QString path = dir->filePath(QStringLiteral("q.txt"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The item reader takes any text: here every byte is a character of it (the files
    // themselves are decoded as UTF-8 by readItemTable, below, through the whole path).
    const QString text = QString::fromLatin1(bytes);
    // One layout a run, which halves the time of a run: an even length is read as q.txt,
    // an odd one as q2.txt. Mutations change the length, so every input meets both.
    const bool itemFile = size % 2 == 0;
    checkRecords(text, itemFile ? 4 : 2);

    const QString& path = questionFile();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return 0;
    }
    const QString shown = QDir::toNativeSeparators(path);

    if (itemFile) {
        const auto items = readItemTable(path);
        if (const auto* t = std::get_if<ItemTable>(&items)) {
            const qsizetype n = t->coordinate.size();
            FUZZ_CHECK(n >= 1 && n <= counterLimit, text);
            FUZZ_CHECK(t->measurefrom.size() == n && t->measureAlong.size() == n && t->measureTo.size() == n, text);
        } else {
            FUZZ_CHECK(std::get<FileError>(items).message.contains(shown), text);
        }
        return 0;
    }

    const auto diagram = readDiagramTable(path);
    if (const auto* t = std::get_if<DiagramTable>(&diagram)) {
        const qsizetype n = t->question.size();
        FUZZ_CHECK(n >= 1 && n <= counterLimit && t->answer.size() == n, text);
        for (qsizetype r = 0; r < n; ++r) {
            FUZZ_CHECK(!t->question[r].isEmpty(), text);
            // Pressing the answer's points one after the other answers the question.
            const QStringList points = answerPoints(t->answer[r]);
            QString user;
            for (const QString& p : points)
                user = withPointAdded(user, p);
            FUZZ_CHECK(answerMatches(points, user), text);
            FUZZ_CHECK(answerMatches(points, t->answer[r]), text);
            if (!points.isEmpty())
                FUZZ_CHECK(answerPoints(withPointRemoved(user, points.back())).size() < points.size(), text);
        }
    } else {
        FUZZ_CHECK(std::get<FileError>(diagram).message.contains(shown), text);
    }
    return 0;
}
