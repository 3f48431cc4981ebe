// SPDX-License-Identifier: GPL-3.0-or-later
#include "terms/questionfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include "terms/itemreader.h"
#include "terms/counterlimit.h"
#include <QStringDecoder>
#include "platform/files/checkedfile.h"

namespace terms {

std::optional<QString> questionText(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

namespace {

bool isLineEndByte(char c)
{
    return c == '\r' || c == '\n';
}

// Blank lines at the end of a file are no records (itemreader.h); beyond the few that
// may still finish the last record they change nothing, so they are cut before reading,
// and a file padded with millions of them takes no memory for them.
void dropTrailingBlankLines(QByteArray& bytes, int itemsPerRecord)
{
    qsizetype end = bytes.size();
    while (end > 0 && (isLineEndByte(bytes[end - 1]) || bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
        --end;
    // Enough line ends to end the last item and give the record its remaining items.
    int lineEnds = 0;
    for (qsizetype i = end; i < bytes.size(); ++i) {
        if (!isLineEndByte(bytes[i]))
            continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        if (++lineEnds == itemsPerRecord + 1) {
            bytes.truncate(i + 1);
            return;
        }
    }
}

FileError noRecords(const QString& path)
{
    return FileError{QCoreApplication::translate("terms::QuestionFiles", "The question file %1 holds no questions.").arg(QDir::toNativeSeparators(path))};
}

FileError tooMany(const QString& path)
{
    return FileError{QCoreApplication::translate("terms::QuestionFiles", "The question file %1 holds more than %2 questions.")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(counterLimit)};
}

// The records of the file, or the message that says why there are none to use.
std::variant<std::vector<QStringList>, FileError> readRecords(const QString& path, int itemsPerRecord,
                                                               RecordFilter keep = nullptr)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto bytes = platform::readFileBytes(path, kMaxQuestionFileBytes);
    if (const auto* why = std::get_if<QString>(&bytes))
        return FileError{QCoreApplication::translate("terms::QuestionFiles", "The question file %1 %2.").arg(shown, *why)};
    dropTrailingBlankLines(std::get<QByteArray>(bytes), itemsPerRecord);
    const std::optional<QString> text = questionText(std::move(std::get<QByteArray>(bytes)));
    if (!text)
        return FileError{QCoreApplication::translate("terms::QuestionFiles", "The question file %1 is not UTF-8 text: save it as UTF-8 (or plain ASCII).")
                             .arg(shown)};

    // One record past the limit is enough to know the file holds too many.
    ItemRecords read = readItemRecords(*text, itemsPerRecord, keep, std::size_t(counterLimit) + 1);
    if (read.overLimit)
        return tooMany(path);
    if (read.unfinishedRecord) {
        return FileError{QCoreApplication::translate("terms::QuestionFiles", "The question file %1 ends inside record %2: each record needs %3 items.")
                             .arg(shown)
                             .arg(*read.unfinishedRecord)
                             .arg(itemsPerRecord)};
    }
    return std::move(read.records);
}

} // namespace

std::variant<ItemTable, FileError> readItemTable(const QString& path)
{
    auto read = readRecords(path, 4);
    if (auto* error = std::get_if<FileError>(&read))
        return *error;
    const auto& records = std::get<std::vector<QStringList>>(read);
    if (records.empty())
        return noRecords(path);
    if (records.size() > std::size_t(counterLimit))
        return tooMany(path);
    ItemTable t;
    for (const QStringList& r : records) {
        t.coordinate.append(r[0]);
        t.measurefrom.append(r[1]);
        t.measureAlong.append(r[2]);
        t.measureTo.append(r[3]);
    }
    return t;
}

std::variant<DiagramTable, FileError> readDiagramTable(const QString& path)
{
    // A record without a question is no question: passed over as it is read.
    auto read = readRecords(path, 2, [](const QStringList& r) { return !r[0].isEmpty(); });
    if (auto* error = std::get_if<FileError>(&read))
        return *error;
    DiagramTable t;
    for (const QStringList& r : std::get<std::vector<QStringList>>(read)) {
        t.question.append(r[0]);
        t.answer.append(r[1]);
    }
    if (t.question.isEmpty())
        return noRecords(path);
    if (t.question.size() > counterLimit)
        return tooMany(path);
    return t;
}

} // namespace terms
