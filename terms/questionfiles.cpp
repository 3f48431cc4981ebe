#include "terms/questionfiles.h"

#include <QDir>
#include <QFile>
#include "terms/itemreader.h"
#include "terms/counterlimit.h"

namespace terms {

namespace {

// The records of the file, or the message that says why there are none to use.
std::variant<std::vector<QStringList>, FileError> readRecords(const QString& path, int itemsPerRecord)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError{QStringLiteral("The question file %1 cannot be opened: %2.").arg(shown, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError{QStringLiteral("The question file %1 cannot be read: %2.").arg(shown, file.errorString())};

    ItemRecords read = readItemRecords(QString::fromLatin1(bytes), itemsPerRecord);
    if (read.unfinishedRecord) {
        return FileError{QStringLiteral("The question file %1 ends inside record %2: each record needs %3 items.")
                             .arg(shown)
                             .arg(*read.unfinishedRecord)
                             .arg(itemsPerRecord)};
    }
    return std::move(read.records);
}

FileError noRecords(const QString& path)
{
    return FileError{QStringLiteral("The question file %1 holds no questions.").arg(QDir::toNativeSeparators(path))};
}

FileError tooMany(const QString& path)
{
    return FileError{QStringLiteral("The question file %1 holds more than %2 questions.")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(counterLimit)};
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
    auto read = readRecords(path, 2);
    if (auto* error = std::get_if<FileError>(&read))
        return *error;
    DiagramTable t;
    for (const QStringList& r : std::get<std::vector<QStringList>>(read)) {
        if (r[0].isEmpty())
            continue;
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
