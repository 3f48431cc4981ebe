// SPDX-License-Identifier: GPL-3.0-or-later
// The item syntax of the question files, as a table of small texts and the records
// each gives, and the two files' own rules on disk.
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "quiztest.h"
#include "terms/itemreader.h"
#include "terms/questionfiles.h"

using namespace tallowin;
using namespace terms;

namespace {

using Records = std::vector<QStringList>;

// Each row hands a text and a record length to readItemRecords and compares both halves of the
// result: the complete records, and the number of the record the text breaks off in. Commas and
// line ends both end an item, so a record is a count of items and not a line.
TEST(ItemReader, RulesOfTheItemSyntax)
{
    struct Case {
        const char* what;
        const char* text;
        // The number of items that make one record: "a,b\r\nc\r\nd\r\n" is one record at 4 and
        // would be two at 2.
        int perRecord;
        Records records;
        // Counted from 1, and empty when the text ends between records. Left-over blank items
        // count as a clean end, so " , \r\n" after a full record of three leaves this empty.
        std::optional<int> unfinished;
    };
    // The rows on the end of a text differ by one character. With two items a record, "c," at the
    // end gives {"c", ""}, because the comma promises a second item, while "c\r\n" leaves record 2
    // unfinished. Blank records are dropped after the last filled one, but kept between two filled
    // ones, where dropping them would shift the row numbers.
    const Case cases[] = {
        {"one record a line, quoted", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", 2, {{"a", "b"}, {"c", "d"}}, {}},
        {"one item a line", "a\r\nb\r\nc\r\nd\r\n", 2, {{"a", "b"}, {"c", "d"}}, {}},
        {"a record over lines and commas", "a,b\r\nc\r\nd\r\n", 4, {{"a", "b", "c", "d"}}, {}},
        {"a quoted comma stays in the item", "\"Z, M\",x\r\n", 2, {{"Z, M", "x"}}, {}},
        {"blanks before an item are dropped", "   a,\t b\r\n", 2, {{"a", "b"}}, {}},
        {"blanks inside quotes are kept", "\" a \",\"  \"\r\n", 2, {{" a ", "  "}}, {}},
        {"blanks after an unquoted item are dropped", "a  ,b \r\n", 2, {{"a", "b"}}, {}},
        {"text after a closing quote is ignored", "\"a\"junk,\"b\" x\r\n", 2, {{"a", "b"}}, {}},
        {"empty items between commas", "a,,,\r\n", 4, {{"a", "", "", ""}}, {}},
        {"definition written unquoted with two commas", "Zenith,Overhead,,\r\n", 4, {{"Zenith", "Overhead", "", ""}}, {}},
        {"an empty line is an empty item", "a\r\n\r\nb\r\nc\r\n", 2, {{"a", ""}, {"b", "c"}}, {}},
        {"LF line ends", "a,b\nc,d\n", 2, {{"a", "b"}, {"c", "d"}}, {}},
        {"lone CR line ends", "a,b\rc,d\r", 2, {{"a", "b"}, {"c", "d"}}, {}},
        {"no line end after the last line", "a,b\r\nc,d", 2, {{"a", "b"}, {"c", "d"}}, {}},
        {"a trailing comma promises an empty item", "a,b\r\nc,", 2, {{"a", "b"}, {"c", ""}}, {}},
        {"blank lines after the last record are ignored", "a,b\r\n\r\n\r\n", 2, {{"a", "b"}}, {}},
        {"blank records after the last, more than one", "a,b\r\n\r\n\r\n,\r\n\r\n\r\n\r\n", 2, {{"a", "b"}}, {}},
        {"three blank records of four after the last", "a,b,c,d\r\n,,,\r\n,,,\r\n\r\n\r\n\r\n\r\n", 4,
         {{"a", "b", "c", "d"}}, {}},
        {"blank records between records are kept", "a,b\r\n,\r\n,\r\nc,d\r\n", 2, {{"a", "b"}, {"", ""}, {"", ""}, {"c", "d"}}, {}},
        {"blank items at the end are ignored", "a,b,c\r\n , \r\n", 3, {{"a", "b", "c"}}, {}},
        {"an item alone at the end: unfinished record 2", "a,b\r\nc\r\n", 2, {{"a", "b"}}, 2},
        {"ends inside the first record", "a,b,c\r\n", 4, {}, 1},
        {"an unclosed quote runs to the end", "a,b\r\n\"c,d\r\ne,f\r\n", 2, {{"a", "b"}}, 2},
        {"an unclosed quote in the last item", "a,\"b", 2, {}, 1},
        {"empty text", "", 2, {}, {}},
        {"a quote between quotes ends the item", "\"a\"b\",c\r\n", 2, {{"a", "c"}}, {}},
    };
    for (const Case& c : cases) {
        const ItemRecords got = readItemRecords(QString::fromLatin1(c.text), c.perRecord);
        EXPECT_EQ(got.records, c.records) << c.what;
        // Compared for each row, also where records are expected: a reader that returned the right
        // records but reported a break, or stayed silent about one, fails here.
        EXPECT_EQ(got.unfinishedRecord, c.unfinished) << c.what;
    }
}

// The same two records are written in two layouts, one record a line and one item a line, and must
// give the same table. In many.txt the two blank lines at the end are the third and fourth items
// of the Zenith record, which has already begun, so they complete it and are not passed over as
// trailing blanks.
TEST(QuestionFiles, ItemFileGivesFourListsRowForRow)
{
    quiztest::Folder dir;
    dir.write("one.txt", "\"Latitude\",\"The equator\",\"The meridian\",\"The parallel\"\r\n"
                         "\"Zenith\",\"Overhead\",\"\",\"\"\r\n");
    dir.write("many.txt", "Latitude\r\nThe equator\r\nThe meridian\r\nThe parallel\r\nZenith\r\nOverhead\r\n\r\n\r\n");
    for (const char* name : {"one.txt", "many.txt"}) {
        auto read = readItemTable(dir.dir.filePath(QString::fromLatin1(name)));
        // The reader returns either a table or a FileError. ASSERT leaves the test here, since
        // std::get on the wrong alternative in the next step would throw.
        ASSERT_TRUE(std::holds_alternative<ItemTable>(read)) << name;
        const ItemTable& t = std::get<ItemTable>(read);
        EXPECT_EQ(t.coordinate, (QStringList{"Latitude", "Zenith"})) << name;
        EXPECT_EQ(t.measurefrom, (QStringList{"The equator", "Overhead"})) << name;
        // The empty third and fourth items are stored as empty strings, which keeps the four lists
        // equally long: row 1 is Zenith in each of them.
        EXPECT_EQ(t.measureAlong, (QStringList{"The meridian", ""})) << name;
        EXPECT_EQ(t.measureTo, (QStringList{"The parallel", ""})) << name;
    }
}

// Seven records go in, two items each. The four with an empty question are dropped, with or
// without an answer, and the three others stay in file order.
TEST(QuestionFiles, DiagramFileDropsRecordsWithoutAQuestion)
{
    quiztest::Folder dir;
    // A record of two empty items, and one whose question alone is empty: both dropped
    // whole, and the pairs around them keep together.
    dir.write("q2.txt", "\"Point: zenith\",\"Z\"\r\n,\r\n\"Arc: latitude\",\"Q, Z\"\r\n"
                        "\"\",\"Pn\"\r\n,Na\r\n\"Point: the body\",\"M\"\r\n,\"S\"\r\n");
    auto read = readDiagramTable(dir.dir.filePath("q2.txt"));
    ASSERT_TRUE(std::holds_alternative<DiagramTable>(read));
    const DiagramTable& t = std::get<DiagramTable>(read);
    // Question and answer are checked as two lists of the same length. If only the empty question
    // were dropped and its answer "Pn" kept, the later answers would slide onto the wrong
    // questions.
    EXPECT_EQ(t.question, (QStringList{"Point: zenith", "Arc: latitude", "Point: the body"}));
    // "Q, Z" was quoted in the file, so its comma belongs to the answer and does not start another
    // item.
    EXPECT_EQ(t.answer, (QStringList{"Z", "Q, Z", "M"}));
}

// Rows are counted with 16-bit signed integers: 32,767 is the most a file may hold.
TEST(QuestionFiles, RowsUpToTheSixteenBitLimitLoadAndOneMoreIsRefused)
{
    // Builds n copies of a record and then the tail, which holds the blank or question-less
    // records that must not count as rows.
    const auto repeated = [](const QByteArray& record, int n, const QByteArray& tail = {}) {
        QByteArray b;
        // The final size is known, so one allocation serves the tens of thousands of appends.
        b.reserve(record.size() * n + tail.size());
        for (int k = 0; k < n; ++k)
            b += record;
        return b + tail;
    };
    // This record is 27 bytes, so 32,768 of them are 884,736 bytes. That is far below the size
    // limit for a question file, so the refusal can come from the row count alone.
    const QByteArray item = "\"Zenith\",\"Overhead\",\"\",\"\"\r\n";
    const QByteArray diagram = "\"Point: the zenith\",\"Z\"\r\n";
    quiztest::Folder dir;
    const struct {
        const char* file;
        // Chooses the reader: true for the four-item table, false for the question and answer
        // table.
        bool itemFile;
        QByteArray bytes;
        int rows;   // 0: refused
    } rows[] = {
        {"items32767.txt", true, repeated(item, 32767), 32767},
        {"items32768.txt", true, repeated(item, 32768), 0},
        {"items32767blank.txt", true, repeated(item, 32767, ",,,\r\n,,,\r\n"), 32767},
        {"diagram32767.txt", false, repeated(diagram, 32767), 32767},
        {"diagram32768.txt", false, repeated(diagram, 32768), 0},
        // Records without a question are no rows.
        {"diagram32767dropped.txt", false, repeated(diagram, 32767, ",\"Z\"\r\n,\r\n"), 32767},
    };
    for (const auto& r : rows) {
        dir.write(QString::fromLatin1(r.file), r.bytes);
        const QString path = dir.dir.filePath(QString::fromLatin1(r.file));
        // Stays 0 when the reader refuses the file, which is the value the refused rows of the
        // table expect.
        int got = 0;
        QString message;
        if (r.itemFile) {
            auto read = readItemTable(path);
            if (auto* t = std::get_if<ItemTable>(&read)) {
                got = int(t->coordinate.size());
                // The first and the last list are compared in length, so a row cut short at the
                // limit would show.
                EXPECT_EQ(t->measureTo.size(), got) << r.file;
            } else {
                // Kept for the failure text below, and for the two checks on what a refusal says.
                message = std::get<FileError>(read).message;
            }
        } else {
            auto read = readDiagramTable(path);
            if (auto* t = std::get_if<DiagramTable>(&read)) {
                got = int(t->question.size());
                EXPECT_EQ(t->answer.size(), got) << r.file;
            } else {
                message = std::get<FileError>(read).message;
            }
        }
        // For 32,767 records with two blank ones behind them the count is still 32,767: the tail
        // neither adds rows nor pushes the file over the limit.
        EXPECT_EQ(got, r.rows) << r.file << ": " << message.toStdString();
        if (r.rows == 0) {
            EXPECT_TRUE(message.contains(QStringLiteral("holds more than 32767 questions"))) << r.file << ": "
                                                                                            << message.toStdString();
            // The message shows the path with the platform's own separators, so the expected path
            // is converted in the same way.
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << r.file;
        }
    }
}

// Each unusable file must give a FileError whose message states the reason and names the path. The
// reasons are kept apart: a file with nothing but blanks "holds no questions", while one that
// stops after real text "ends inside" a record.
TEST(QuestionFiles, UnusableFilesComeBackAsMessagesNamingThem)
{
    quiztest::Folder dir;
    dir.write("empty.txt", "");
    // Two empty items are fewer than the four of a record, yet this is not a broken record,
    // because nothing but blanks has been read.
    dir.write("blank.txt", "\r\n\r\n");
    dir.write("onlycommas.txt", ",\r\n,\r\n");
    // Record 1 is complete and record 2 has two of its four items, hence the 2 in the expected
    // message.
    dir.write("short.txt", "a,b,c,d\r\ne,f\r\n");
    // Both items of the record have begun, but the open quote takes in the line end and runs to
    // the end of the file, so record 1 counts as unfinished.
    dir.write("quote.txt", "a,\"b\r\n");
    struct Case {
        const char* file;
        bool itemFile;
        const char* says;
    };
    const Case cases[] = {
        {"missing.txt", true, "cannot be opened"},
        {"empty.txt", true, "holds no questions"},
        {"blank.txt", true, "holds no questions"},
        {"onlycommas.txt", false, "holds no questions"},
        {"short.txt", true, "ends inside record 2"},
        {"quote.txt", false, "ends inside record 1"},
        {"", false, "cannot be opened"},
    };
    for (const Case& c : cases) {
        const QString path = dir.dir.filePath(QString::fromLatin1(c.file));
        // If a file loads against expectation, std::get throws and the test fails. The message is
        // held as a QString of its own, because the returned variant is gone after this statement.
        const QString message = c.itemFile ? std::get<FileError>(readItemTable(path)).message
                                           : std::get<FileError>(readDiagramTable(path)).message;
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.says))) << c.file << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << c.file << ": " << message.toStdString();
    }
    // A folder in place of the file.
    EXPECT_TRUE(std::holds_alternative<FileError>(readItemTable(dir.path())));
}

// A byte-order mark is accepted and removed, and bytes that are not valid UTF-8 refuse the whole
// file, with or without a mark in front.
TEST(QuestionFiles, Utf8WithOrWithoutAMarkIsReadAndOtherBytesRefused)
{
    // C2 B0 is the UTF-8 form of the degree sign U+00B0. The Latin-1 rows have the single byte B0,
    // which cannot stand alone in UTF-8.
    const QByteArray record = "\"Angle \xC2\xB0\",\"Z\"\r\n";
    // The binary row gives its length, since a QByteArray made from a plain C string would stop at
    // the zero byte after the first quote.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* question;   // nullptr: refused
    } rows[] = {
        {"UTF-8", record, "Angle \u00B0"},
        {"UTF-8 behind a byte-order mark", "\xEF\xBB\xBF" + record, "Angle \u00B0"},
        {"plain ASCII behind a byte-order mark", "\xEF\xBB\xBF\"Zenith\",\"Z\"\r\n", "Zenith"},
        {"Latin-1", "\"Angle \xB0\",\"Z\"\r\n", nullptr},
        {"a mark and then Latin-1", "\xEF\xBB\xBF\"Angle \xB0\",\"Z\"\r\n", nullptr},
        {"binary", QByteArray("\"\x00\xff\xfe\",\"Z\"\r\n", 10), nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        quiztest::Folder dir;
        dir.write("q2.txt", row.bytes);
        const QString path = dir.dir.filePath("q2.txt");
        auto read = readDiagramTable(path);
        if (!row.question) {
            ASSERT_TRUE(std::holds_alternative<FileError>(read));
            const QString message = std::get<FileError>(read).message;
            // The full sentence is compared here, because it also tells the user how to repair the
            // file.
            EXPECT_EQ(message, "The question file " + QDir::toNativeSeparators(path)
                                   + " is not UTF-8 text: save it as UTF-8 (or plain ASCII).");
            // A refused row is finished; going on would reach the ASSERT that wants a table.
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<DiagramTable>(read));
        // Compared exactly, so a mark left in front of the first question would fail, though it is
        // invisible when printed.
        EXPECT_EQ(std::get<DiagramTable>(read).question, QStringList{QString::fromUtf8(row.question)});
    }
}

namespace {
// The process's peak memory so far, in KiB; -1 where /proc does not tell.
long peakKiB()
{
    // VmHWM in this Linux file is the high-water mark of the resident memory. It does not go down
    // when memory is freed, so a short peak during a read can still be seen afterwards.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:    5120 kB" loses its first 6 characters, is trimmed to "5120 kB" and
    // split at the blank, which leaves 5120.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    // The same answer as for a file that cannot be opened; the callers compare memory only when
    // both figures are above 0.
    return -1;
}
} // namespace

// Blank lines at the end may be skipped without storing them only if the result stays the same.
// The small rows fix the result where blank lines still matter, and the large file at the end
// measures the memory.
TEST(QuestionFiles, BlankLinesAtTheEndReadAsBeforeAndTakeNoMemory)
{
    const QByteArray many(100000, '\n');
    // In "a\nb\nc\n" the first blank line is the fourth item and the others are surplus.
    // "a\nb\n\n" has three items and so breaks off in record 1. After "a,b,c,d\n" four more line
    // ends make one empty record, which is kept because e to h follow: three records.
    const struct {
        const char* what;
        QByteArray bytes;
        int records;   // -1: ends inside a record
    } rows[] = {
        {"a record, then blank lines", "a,b,c,d\r\n" + many, 1},
        {"blank lines give the last item", "a\nb\nc\n" + many, 1},
        {"blank lines with blanks in them", "a,b,c,d\r\n \t\r\n  \r\n\r\n\r\n\r\n\r\n", 1},
        {"a comma promises an item", "a,b,c," + many, 1},
        {"one blank line too few", "a\nb\n\n", -1},
        {"an unclosed quote", "a,b,c,\"d" + many, -1},
        {"records between blank lines", "a,b,c,d\n\n\n\n\ne,f,g,h\n" + many, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        quiztest::Folder dir;
        dir.write("q.txt", row.bytes);
        const auto read = readItemTable(dir.dir.filePath("q.txt"));
        if (row.records < 0) {
            ASSERT_TRUE(std::holds_alternative<FileError>(read));
            EXPECT_TRUE(std::get<FileError>(read).message.contains("ends inside record"));
            continue;
        }
        // The streamed message is evaluated only when the assertion fails, so std::get is not
        // called for a FileError that is not there.
        ASSERT_TRUE(std::holds_alternative<ItemTable>(read)) << std::get<FileError>(read).message.toStdString();
        EXPECT_EQ(std::get<ItemTable>(read).coordinate.size(), row.records);
    }
    // A question file padded to nearly its 16 MiB with blank lines: as records of empty
    // items they took some 650 MB.
    quiztest::Folder dir;
    // The first record takes 22 bytes, so the file ends 78 bytes below the limit and is read
    // rather than refused for its size.
    dir.write("q.txt", "\"Zenith\",\"a\",\"b\",\"c\"\r\n" + QByteArray(kMaxQuestionFileBytes - 100, '\n'));
    // Taken after the file is written, so that the large byte array made for writing is already
    // part of the peak and is not charged to the reader. The difference shows growth above the
    // earlier peak, and is 0 if the read stays below it.
    const long before = peakKiB();
    const auto read = readItemTable(dir.dir.filePath("q.txt"));
    const long after = peakKiB();
    ASSERT_TRUE(std::holds_alternative<ItemTable>(read));
    EXPECT_EQ(std::get<ItemTable>(read).coordinate, QStringList{"Zenith"});
    if (before > 0 && after > 0) {
        EXPECT_LT(after - before, 200 * 1024) << "KiB taken for a file of 16 MiB";
    }
}

// Blank lines between records are records of empty items (q.txt) or records without a
// question (q2.txt). Millions of them are counted, not held: in q.txt they pass the
// row limit, in q2.txt they are passed over.
TEST(QuestionFiles, BlankLinesBetweenRecordsAreCountedNotHeld)
{
    // The sanitizer build reads some sixty times slower (four minutes for these files,
    // against a test limit of four): there a million blank lines show the same counting
    // past the row limit, and the normal build reads the files of 16 MiB and checks the
    // memory they take.
#if defined(__SANITIZE_ADDRESS__)
    const QByteArray blanks(1'000'000, '\n');
#else
    // The 200 bytes leave room for the filled records at both ends: 43 bytes in q.txt and 28 in
    // q2.txt. Both sizes of the blank block divide by 4, so "Nadir" starts a new record in either
    // file; with an odd number of blanks in q2.txt it would be read as an answer.
    const QByteArray blanks(kMaxQuestionFileBytes - 200, '\n');
#endif
    quiztest::Folder dir;
    dir.write("q.txt", "\"Zenith\",\"a\",\"b\",\"c\"\r\n" + blanks + "\"Nadir\",\"a\",\"b\",\"c\"\r\n");
    dir.write("q2.txt", "\"Zenith\",\"Z\"\r\n" + blanks + "\"Nadir\",\"Na\"\r\n");
    const long before = peakKiB();
    const auto items = readItemTable(dir.dir.filePath("q.txt"));
    const auto diagram = readDiagramTable(dir.dir.filePath("q2.txt"));
    const long after = peakKiB();
    // A million blank lines are already 250,000 empty records of four items, far past the 32,767
    // rows an item file may have.
    ASSERT_TRUE(std::holds_alternative<FileError>(items));
    EXPECT_TRUE(std::get<FileError>(items).message.contains("holds more than 32767 questions"))
        << std::get<FileError>(items).message.toStdString();
    ASSERT_TRUE(std::holds_alternative<DiagramTable>(diagram)) << std::get<FileError>(diagram).message.toStdString();
    // The same blanks are harmless here, since a record without a question is not a row, and the
    // question behind them is still found.
    EXPECT_EQ(std::get<DiagramTable>(diagram).question, (QStringList{"Zenith", "Nadir"}));
    // AddressSanitizer keeps freed blocks in quarantine, so there the peak counts every
    // record read, not what is held; the normal build checks the figure.
#if !defined(__SANITIZE_ADDRESS__)
    if (before > 0 && after > 0) {
        EXPECT_LT(after - before, 200 * 1024) << "KiB taken for two files of 16 MiB";
    }
#endif
    // A few blank records between two are kept as records, as before.
    dir.write("q.txt", "a,b,c,d\n\n\n\n\ne,f,g,h\n");
    const auto few = readItemTable(dir.dir.filePath("q.txt"));
    ASSERT_TRUE(std::holds_alternative<ItemTable>(few));
    // The middle row is the empty record made by the four blank lines. In an item file it keeps
    // its place.
    EXPECT_EQ(std::get<ItemTable>(few).coordinate, (QStringList{"a", "", "e"}));
}

// What a path leads to is checked before its content is read: a pipe, a device behind a link and a
// file one byte too large are refused by both readers.
TEST(QuestionFiles, OnlyARegularFileOfAtMost16MiBIsRead)
{
    quiztest::Folder dir;
    const QString fifo = dir.dir.filePath("fifo.txt");
    // A plain open of a pipe for reading waits until somebody opens it for writing. Nobody does
    // here, so a reader without the check would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.dir.filePath("zero.txt");
    // The link is followed to a device that delivers zero bytes without end, so reading until the
    // end of the file would not finish.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    {
        QFile big(dir.dir.filePath("big.txt"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without writing the content. One byte above the limit
        // is the smallest size that must be refused.
        ASSERT_TRUE(big.resize(kMaxQuestionFileBytes + 1));
    }
    const struct {
        const char* file;
        const char* says;
    } rows[] = {
        {"fifo.txt", "cannot be opened: it is not a regular file"},
        {"zero.txt", "cannot be opened: it is not a regular file"},
        {"big.txt", "is larger than 16 MiB"},
    };
    for (const auto& row : rows) {
        const QString path = dir.dir.filePath(QString::fromLatin1(row.file));
        for (const bool itemFile : {true, false}) {
            const auto message = itemFile ? std::get<FileError>(readItemTable(path)).message
                                          : std::get<FileError>(readDiagramTable(path)).message;
            // Compared as a whole sentence, so both readers must word the refusal alike.
            EXPECT_EQ(message, "The question file " + QDir::toNativeSeparators(path) + " " + row.says + ".");
        }
    }
}

} // namespace
