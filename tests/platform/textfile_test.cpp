// SPDX-License-Identifier: GPL-3.0-or-later
// Text files written with CR LF and read back line by line.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/files/textfile.h"

using namespace platform;

namespace {

// An unopenable file and an empty one both give an empty array.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves only this helper, and the
// calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using TextRead = std::variant<QStringList, QString>;

// A failed read comes back as the single line "unread", so a comparison fails with a readable
// mismatch instead of std::get throwing.
QStringList linesOf(const QString& path)
{
    const TextRead read = readTextLines(path, {kMiB});
    return std::holds_alternative<QStringList>(read) ? std::get<QStringList>(read) : QStringList{"unread"};
}

} // namespace

TEST(TextFile, WritesEveryLineEndedByCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plot.txt");
    ASSERT_TRUE(writeTextLines(path, {"Varnaby plot", "38,0,N", "", "P 38 00.0N"}));
    EXPECT_EQ(bytesOf(path), QByteArray("Varnaby plot\r\n38,0,N\r\n\r\nP 38 00.0N\r\n"));
    // An empty list replaces the earlier contents with zero bytes, without even a lone CR LF.
    ASSERT_TRUE(writeTextLines(path, {}));
    EXPECT_EQ(bytesOf(path), QByteArray());
}

TEST(TextFile, ReadsCrLfAndLfLines)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    };
    // A line end closes a line and does not open another: "a\nb\n" is two lines, while
    // "\r\n\r\nx\r\n" is three, two of them empty. In the last row the byte E8 would have to start
    // a three-byte UTF-8 sequence, but "s" follows, so the text is taken as Latin-1.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"mixed, no end on the last line", "a\r\nb\nc", {"a", "b", "c"}},
        {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"empty file", "", {}},
        {"byte order mark dropped", "\xEF\xBB\xBFq\r\n", {"q"}},
        {"UTF-8", "Pr\xC3\xA8s\n", {QString::fromUtf8("Pr\xC3\xA8s")}},
        {"Latin-1 when not UTF-8", "Pr\xE8s\r\n", {QString::fromLatin1("Pr\xE8s")}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("q.txt");
    for (const Case& c : cases) {
        // Each case reuses the path; opening with WriteOnly truncates, so nothing of a longer
        // earlier case remains.
        writeBytes(path, c.bytes);
        const auto lines = readTextLines(path, {kMiB});
        // Has to be an ASSERT, since std::get on the next line throws if the variant holds the
        // error text.
        ASSERT_TRUE(std::holds_alternative<QStringList>(lines)) << c.what;
        EXPECT_EQ(std::get<QStringList>(lines), c.lines) << c.what;
    }
}

TEST(TextFile, RoundTripAndFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("round.txt");
    const QStringList lines{"Mid", QString::fromUtf8("\xC2\xB0 degrees"), "  blanks kept  "};
    ASSERT_TRUE(writeTextLines(path, lines));
    EXPECT_EQ(linesOf(path), lines);

    // On failure the variant holds the reason as a QString, compared here word for word, including
    // the system's own message.
    EXPECT_EQ(readTextLines(dir.filePath("missing.txt"), {kMiB}), (TextRead{QStringLiteral("cannot be opened: No such file or directory")}));
    EXPECT_FALSE(writeTextLines(dir.filePath("no/such/folder/x.txt"), lines));
    // Writing over a folder fails and leaves the files in it alone.
    EXPECT_FALSE(writeTextLines(dir.path(), lines));
    EXPECT_EQ(linesOf(path), lines);
}
