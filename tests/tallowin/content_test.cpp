// SPDX-License-Identifier: GPL-3.0-or-later
// The files that ship beside the program, as the test executable finds them beside
// itself: they load, their answers are answerable, and the sounds are what they claim.
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <map>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "support/pixels.h"
#include "tallowin/diagramanswer.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "terms/questionfiles.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/picturebox.h"
#include "platform/files/datafiles.h"
#include "platform/controls/textbox.h"
#include "platform/waveplayer.h"

using namespace quiztest;
using namespace tallowin;
using namespace terms;

namespace {

// Tests the data files in the program's folder at three levels: their raw bytes, the tables read
// from them, and the quiz forms that load them. Question and answer rows are first checked for
// form and then played through the forms' own buttons, so a row must also fit its control and be
// marked right. The diagram's answers are held against the drawn picture as well, and the sounds
// against their RIFF headers. The tests share no state; each reads its files anew.
QString shipped(const char* name)
{
    return platform::programFolder() + QLatin1Char('/') + QString::fromLatin1(name);
}

// A file that cannot be opened gives an empty array, which the callers reject through isEmpty() or
// the length test in formatOf().
QByteArray bytesOf(const char* name)
{
    QFile f(shipped(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One pass over the bytes checks the character range and the pairing of line ends. The assertions
// in it are fatal, so the first bad byte ends the test instead of flooding the log.
TEST(ShippedFiles, AsciiWithCrLfLineEnds)
{
    for (const char* name : {"q.txt", "q2.txt"}) {
        const QByteArray b = bytesOf(name);
        ASSERT_FALSE(b.isEmpty()) << name;
        EXPECT_TRUE(b.endsWith("\r\n")) << name;
        for (qsizetype i = 0; i < b.size(); ++i) {
            // char may be signed, and a byte of 128 or more would then be negative; the cast keeps
            // the range test meaningful. Tabs fail here too, being below 32.
            const unsigned char c = static_cast<unsigned char>(b[i]);
            ASSERT_TRUE(c < 128 && (c >= 32 || c == '\r' || c == '\n')) << name << " byte " << i;
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << name << " bare LF at " << i;
            }
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << name << " bare CR at " << i;
            }
            // No blank lines.
            if (c == '\n' && i + 2 < b.size()) {
                // After a line feed, a carriage return can only open an empty line: in
                // "a\r\n\r\nb" the feed at byte 2 is followed by the return at byte 3. The bound
                // above exempts the feed that ends the file.
                ASSERT_NE(b[i + 1], '\r') << name << " blank line after byte " << i;
            }
        }
    }
}

TEST(ShippedFiles, ItemFileLoadsWithUniqueNamesThatFitTheList)
{
    auto read = readItemTable(shipped("q.txt"));
    // The message is evaluated only when the assertion fails, which is when the variant holds the
    // FileError it asks for.
    ASSERT_TRUE(std::holds_alternative<ItemTable>(read)) << std::get<FileError>(read).message.toStdString();
    const ItemTable& t = std::get<ItemTable>(read);
    EXPECT_GE(t.coordinate.size(), 40);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(QSet<QString>(t.coordinate.begin(), t.coordinate.end()).size(), t.coordinate.size());
    // A row with an empty measureTo counts as a definition, and its text stands in measurefrom.
    // The other rows are measurements, of which some may leave out measureAlong. With 40 rows and
    // 18 definitions, 22 measurements remain, and both kinds reach their minimum of 15.
    int definitions = 0, withoutAlong = 0;
    for (int r = 0; r < t.coordinate.size(); ++r) {
        EXPECT_FALSE(t.coordinate[r].isEmpty()) << r;
        EXPECT_FALSE(t.measurefrom[r].isEmpty()) << t.coordinate[r].toStdString();
        definitions += t.measureTo[r].isEmpty() ? 1 : 0;
        withoutAlong += !t.measureTo[r].isEmpty() && t.measureAlong[r].isEmpty() ? 1 : 0;
        if (t.measureTo[r].isEmpty()) {
            EXPECT_TRUE(t.measureAlong[r].isEmpty()) << t.coordinate[r].toStdString();
        }
    }
    EXPECT_GE(definitions, 15);
    EXPECT_GE(t.coordinate.size() - definitions, 15);
    EXPECT_GE(withoutAlong, 1);

    TestProgram p;
    // The form is made for the real font and width of its list, against which the names are
    // measured.
    CoordinatesQuiz form(*p.program);
    ASSERT_TRUE(form.load());
    const platform::ComboBox* list = form.controls().coordinate;
    const QFontMetrics fm(list->font());
    const int room = list->width() - 24;   // less the drop-down arrow and the frame
    for (const QString& name : t.coordinate)
        EXPECT_LE(fm.horizontalAdvance(name), room) << name.toStdString();
}

// Facts a reviewer found missing or the wrong way round, held by the definitions.
TEST(ShippedFiles, DefinitionsHoldTheirKeyFacts)
{
    auto read = readItemTable(shipped("q.txt"));
    ASSERT_TRUE(std::holds_alternative<ItemTable>(read));
    const ItemTable& t = std::get<ItemTable>(read);
    // Each row names an item, the words its definition must begin with and a phrase it must
    // contain somewhere. Rewording a definition in q.txt may call for a change here.
    const struct {
        const char* item;
        const char* starts;   // what the definition leads with
        const char* holds;
    } rows[] = {
        // Aries crosses the meridian twice a day; the day runs from one upper transit to the next.
        {"Sidereal day", "Interval", "successive upper transits of Aries"},
        // 1852 m exactly, by definition; a minute of latitude only about that (1843 to 1862 m).
        {"Nautical mile", "1852 metres", "about one minute of arc of latitude"},
    };
    for (const auto& r : rows) {
        const qsizetype row = t.coordinate.indexOf(QString::fromLatin1(r.item));
        // indexOf() gives -1 for a missing item, and the row is used as an index next, so this
        // check has to be fatal.
        ASSERT_GE(row, 0) << r.item;
        EXPECT_TRUE(t.measurefrom[row].startsWith(QString::fromLatin1(r.starts))) << t.measurefrom[row].toStdString();
        EXPECT_TRUE(t.measurefrom[row].contains(QString::fromLatin1(r.holds))) << t.measurefrom[row].toStdString();
    }
}

TEST(ShippedFiles, EveryAnswerShowsFromItsStart)
{
    TestProgram p;
    CoordinatesQuiz form(*p.program);
    ASSERT_TRUE(form.load());
    const auto& ui = form.controls();
    for (int r = 0; r < ui.coordinate->listCount(); ++r) {
        // The selection comes first, since the button shows the answer for the row then selected.
        ui.coordinate->setListIndex(r);
        ui.showAnswerButton->press();
        for (platform::ComboBox* d : {ui.measurefrom, ui.measureAlong, ui.measureTo}) {
            // The three answer lists keep the row order of the coordinate list, so row r of each
            // belongs to item r.
            EXPECT_EQ(d->text(), d->list(r)) << r;
            // A line edit scrolls to keep its cursor in view; at position 0 the text shows from
            // its beginning.
            EXPECT_EQ(d->lineEdit()->cursorPosition(), 0) << ui.coordinate->list(r).toStdString();
            EXPECT_LE(QFontMetrics(d->font()).horizontalAdvance(d->text()), d->lineEdit()->width())
                << d->text().toStdString() << " is wider than its display";
        }
    }
}

TEST(ShippedFiles, EveryDiagramAnswerIsOneToThreeTagsAsTheQuestionSays)
{
    auto read = readDiagramTable(shipped("q2.txt"));
    ASSERT_TRUE(std::holds_alternative<DiagramTable>(read)) << std::get<FileError>(read).message.toStdString();
    const DiagramTable& t = std::get<DiagramTable>(read);
    EXPECT_GE(t.question.size(), 25);
    // The tags a user can pick. An answer with a point outside this set could not be given at all.
    QSet<QString> tags;
    for (int k = 0; k < diagramPickCount; ++k)
        tags.insert(diagramPickTag(k));
    for (int r = 0; r < t.question.size(); ++r) {
        const QString q = t.question[r];
        const QStringList points = answerPoints(t.answer[r]);
        // Joining the parsed points must restore the answer exactly, which holds the file to one
        // spelling: a comma and one blank between points, and nothing else.
        EXPECT_EQ(points.join(QStringLiteral(", ")), t.answer[r]) << q.toStdString();
        EXPECT_GE(points.size(), 1) << q.toStdString();
        EXPECT_LE(points.size(), 3) << q.toStdString();
        EXPECT_EQ(QSet<QString>(points.begin(), points.end()).size(), points.size()) << q.toStdString();
        for (const QString& p : points)
            EXPECT_TRUE(tags.contains(p)) << q.toStdString() << ": " << p.toStdString();
        // A point, a line or an arc between two points, an arc through a third, or an
        // angle at its middle point (what the picture shows of each: ShippedFiles
        // .DiagramLinesAreDrawnStraightAndArcsRunOnTheRim).
        const QString kind = q.left(q.indexOf(QRegularExpression(QStringLiteral("[: ]"))));
        // The least and the greatest number of points for each kind. A new kind of question needs
        // its row here.
        const std::map<QString, std::pair<int, int>> pointsOfKind{
            {"Point", {1, 1}}, {"Line", {2, 2}}, {"Arc", {2, 3}}, {"Angle", {3, 3}}};
        // Fatal, because at() below throws for a kind that the map lacks.
        ASSERT_TRUE(pointsOfKind.count(kind)) << q.toStdString();
        EXPECT_GE(points.size(), pointsOfKind.at(kind).first) << q.toStdString();
        EXPECT_LE(points.size(), pointsOfKind.at(kind).second) << q.toStdString();
        if (points.contains(QStringLiteral("O"))) {
            EXPECT_TRUE(q.contains(QStringLiteral(" O"))) << q.toStdString() << " must name the centre O";
        }
        // An angle's vertex is its middle point.
        if (kind == QLatin1String("Angle")) {
            EXPECT_EQ(points[1], QStringLiteral("O")) << q.toStdString();
        }
    }
    EXPECT_EQ(QSet<QString>(t.question.begin(), t.question.end()).size(), t.question.size());
}

// Plays the whole diagram drill in one form: for each question it has the answer filled in, then
// checked. The counts run on from row to row, so the order of selecting, showing and checking
// matters.
TEST(ShippedFiles, ShowMeThenCheckIsRightForEveryDiagramQuestion)
{
    TestProgram p;
    ModalDriver driver(p.log);
    MeridianDiagramQuiz form(*p.program);
    ASSERT_TRUE(form.load());
    const auto& ui = form.controls();
    const int n = ui.question->listCount();
    const QFontMetrics fm(ui.question->font());
    for (int r = 0; r < n; ++r) {
        EXPECT_LE(fm.horizontalAdvance(ui.question->list(r)), ui.question->width() - 24)
            << ui.question->list(r).toStdString() << " is wider than the list";
        ui.question->setListIndex(r);
        ui.showMeButton->press();
        EXPECT_EQ(ui.myAnswer->text(), ui.answer->list(r)) << ui.question->list(r).toStdString();
        // The total is read just before the check, so that the comparison below sees the effect of
        // this one press.
        const int before = form.drill().correctTotal;
        ui.checkButton->press();
        // The last right answer ends the drill and closes the window.
        if (r + 1 < n) {
            EXPECT_EQ(form.drill().correctTotal, before + 1) << ui.question->list(r).toStdString();
        }
    }
    // These make up for the last question, which the loop does not count: nothing was marked
    // wrong, the form closed, and the closing message was the only one logged.
    EXPECT_EQ(form.drill().incorrectTotal, 0);
    EXPECT_TRUE(form.isClosed());
    EXPECT_EQ(p.log.messages(), (QStringList{"message Well done, you got all of them!"}));
}

// A line question's points are the ends of a straight line drawn in the picture; an
// arc question's points lie on the rim, and an arc of two points that stand at the ends
// of one diameter is refused, as either half of the rim joins them.
TEST(ShippedFiles, DiagramLinesAreDrawnStraightAndArcsRunOnTheRim)
{
    TestProgram p;
    ModalDriver driver(p.log);
    MeridianDiagramQuiz form(*p.program);
    ASSERT_TRUE(form.load());
    const auto& ui = form.controls();
    const QImage& img = ui.diagramBox->image();
    // Image pixels to one widget pixel, which need not be 1: an image 800 wide in a box 400 wide
    // gives 2.
    const double sx = img.width() / double(ui.diagramBox->width());
    const double sy = img.height() / double(ui.diagramBox->height());
    const MeridianPicture& pic = form.picture();
    const auto at = [&](const QString& tag) { return *diagramPoint(pic, tag); };   // twips
    // On the rim means that the distance from the centre differs from the radius by less than 15
    // twips, one pixel at 100 %.
    const auto onRim = [&](QPointF t) {
        return std::abs(std::hypot(t.x() - pic.circle.cx, t.y() - pic.circle.cy) - pic.circle.r) < 15.0;
    };
    int lines = 0, arcs = 0;
    for (int r = 0; r < ui.question->listCount(); ++r) {
        const QString q = ui.question->list(r);
        const QStringList points = answerPoints(ui.answer->list(r));
        if (q.startsWith(QLatin1String("Line:")) && points.size() == 2) {
            ++lines;
            const QPointF a = at(points[0]), b = at(points[1]);
            // Samples 19 points between the ends and leaves out the ends themselves, so that a
            // mark drawn at a point cannot stand in for the line.
            for (int k = 1; k < 20; ++k) {
                const QPointF t = a + (b - a) * (k / 20.0);
                // Twips become widget pixels and then image pixels: 3000 twips are 200 widget
                // pixels, or 400 in an image at scale 2. The search radius grows with the same
                // scale.
                ASSERT_TRUE(pixeltest::nearPixel(img, QPointF(t.x() / 15.0 * sx, t.y() / 15.0 * sy), 1.5 * sx,
                                                 pixeltest::isBlack))
                    << q.toStdString() << ": no line at " << k << "/20 of the way";
            }
        } else if (q.startsWith(QLatin1String("Arc:"))) {
            ++arcs;
            for (const QString& point : points)
                EXPECT_TRUE(onRim(at(point))) << q.toStdString() << ": " << point.toStdString() << " off the rim";
            if (points.size() == 2) {
                // The distance between the two points must fall short of the diameter by more than
                // 15 twips. With a radius of 1500 it has to be below 2985, so points at opposite
                // ends, 3000 apart, fail.
                const QPointF d = at(points[0]) - at(points[1]);
                EXPECT_LT(std::hypot(d.x(), d.y()), 2.0 * pic.circle.r - 15.0)
                    << q.toStdString() << ": either half of the rim joins " << ui.answer->list(r).toStdString();
            }
        }
    }
    // The loop passes silently when no question has the expected prefix, so these minimums show
    // that lines and arcs were really examined.
    EXPECT_GE(lines, 3);
    EXPECT_GE(arcs, 7);
}

// The fields of the format chunk that the sound test reads, along with the channel count.
struct WaveFormat {
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
};

// The "fmt " chunk of a RIFF wave file.
std::optional<WaveFormat> formatOf(const QByteArray& b)
{
    // Twelve bytes are the RIFF header: the tag, a length and the form type "WAVE". The chunks
    // start after it.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    qsizetype pos = 12;
    // Walks the chunks, as others may stand before "fmt ". At least the 8 bytes of a chunk's tag
    // and size must remain, and each step moves on by at least 8, so the walk ends on a damaged
    // file too.
    while (pos + 8 <= b.size()) {
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        // Requires the 16 bytes of the basic format to lie within the file (8 of chunk header and
        // 16 of content, hence 24) before they are read.
        if (b.mid(pos, 4) == "fmt " && size >= 16 && pos + 24 <= b.size()) {
            // Within the content, the format stands at offset 0, the channels at 2, the rate at 4
            // and the bits per sample at 14, all little-endian.
            const char* f = b.constData() + pos + 8;
            return WaveFormat{qFromLittleEndian<quint16>(f), qFromLittleEndian<quint16>(f + 2),
                              qFromLittleEndian<quint16>(f + 14), qFromLittleEndian<quint32>(f + 4)};
        }
        // Chunks are padded to an even length, and the padding is not in the size: a chunk of size
        // 5 takes 8 + 5 + 1 = 14 bytes. Widening the size first keeps a huge value from wrapping
        // round.
        pos += 8 + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

TEST(ShippedFiles, SoundsAre16BitPcmUnderTwoSeconds)
{
    for (const char* name : {"applaus.wav", "toobad.wav", "Sorry.wav", "welldone.wav"}) {
        const std::optional<WaveFormat> f = formatOf(bytesOf(name));
        // Fatal, since the lines below read through the optional. A missing file ends here too, as
        // its empty bytes have no format.
        ASSERT_TRUE(f.has_value()) << name;
        EXPECT_EQ(f->format, 1) << name << " is PCM";
        EXPECT_EQ(f->bits, 16) << name;
        EXPECT_GE(f->rate, 8000u) << name;
        const long long ms = platform::waveDurationMs(shipped(name));
        // The bounds rule out a sound that is almost empty as well as one that plays for two
        // seconds or longer.
        EXPECT_GT(ms, 300) << name;
        EXPECT_LT(ms, 2000) << name;
    }
}

} // namespace
