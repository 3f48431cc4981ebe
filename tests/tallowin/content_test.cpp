// The files that ship beside the program, as the test executable finds them beside
// itself: they load, their answers are answerable, and the sounds are what they claim.
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "tallowin/diagramanswer.h"
#include "tallowin/form1.h"
#include "tallowin/form3.h"
#include "terms/questionfiles.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "suite/datafiles.h"
#include "platform/controls/textbox.h"
#include "platform/waveplayer.h"

using namespace quiztest;
using namespace tallowin;
using namespace terms;

namespace {

QString shipped(const char* name)
{
    return suite::programFolder() + QLatin1Char('/') + QString::fromLatin1(name);
}

QByteArray bytesOf(const char* name)
{
    QFile f(shipped(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ShippedFiles, AsciiWithCrLfLineEnds)
{
    for (const char* name : {"q.txt", "q2.txt"}) {
        const QByteArray b = bytesOf(name);
        ASSERT_FALSE(b.isEmpty()) << name;
        EXPECT_TRUE(b.endsWith("\r\n")) << name;
        for (qsizetype i = 0; i < b.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(b[i]);
            ASSERT_TRUE(c < 128 && (c >= 32 || c == '\r' || c == '\n')) << name << " byte " << i;
            if (c == '\n')
                ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << name << " bare LF at " << i;
            if (c == '\r')
                ASSERT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << name << " bare CR at " << i;
            // No blank lines.
            if (c == '\n' && i + 2 < b.size())
                ASSERT_NE(b[i + 1], '\r') << name << " blank line after byte " << i;
        }
    }
}

TEST(ShippedFiles, ItemFileLoadsWithUniqueNamesThatFitTheList)
{
    auto read = readItemTable(shipped("q.txt"));
    ASSERT_TRUE(std::holds_alternative<ItemTable>(read)) << std::get<FileError>(read).message.toStdString();
    const ItemTable& t = std::get<ItemTable>(read);
    EXPECT_GE(t.coordinate.size(), 40);
    EXPECT_EQ(QSet<QString>(t.coordinate.begin(), t.coordinate.end()).size(), t.coordinate.size());
    int definitions = 0, withoutAlong = 0;
    for (int r = 0; r < t.coordinate.size(); ++r) {
        EXPECT_FALSE(t.coordinate[r].isEmpty()) << r;
        EXPECT_FALSE(t.measurefrom[r].isEmpty()) << t.coordinate[r].toStdString();
        definitions += t.measureTo[r].isEmpty() ? 1 : 0;
        withoutAlong += !t.measureTo[r].isEmpty() && t.measureAlong[r].isEmpty() ? 1 : 0;
        if (t.measureTo[r].isEmpty())
            EXPECT_TRUE(t.measureAlong[r].isEmpty()) << t.coordinate[r].toStdString();
    }
    EXPECT_GE(definitions, 15);
    EXPECT_GE(t.coordinate.size() - definitions, 15);
    EXPECT_GE(withoutAlong, 1);

    TestProgram p;
    Form1 form(*p.program);
    ASSERT_TRUE(form.load());
    const platform::ComboBox* list = form.controls().coordinate;
    const QFontMetrics fm(list->font());
    const int room = list->width() - 24;   // less the drop-down arrow and the frame
    for (const QString& name : t.coordinate)
        EXPECT_LE(fm.horizontalAdvance(name), room) << name.toStdString();
}

TEST(ShippedFiles, EveryAnswerShowsFromItsStart)
{
    TestProgram p;
    Form1 form(*p.program);
    ASSERT_TRUE(form.load());
    const auto& ui = form.controls();
    for (int r = 0; r < ui.coordinate->listCount(); ++r) {
        ui.coordinate->setListIndex(r);
        ui.Command1->press();
        for (platform::ComboBox* d : {ui.measurefrom, ui.measureAlong, ui.measureTo}) {
            EXPECT_EQ(d->text(), d->list(r)) << r;
            EXPECT_EQ(d->lineEdit()->cursorPosition(), 0) << ui.coordinate->list(r).toStdString();
        }
    }
}

TEST(ShippedFiles, EveryDiagramAnswerIsOneToThreeTagsAsTheQuestionSays)
{
    auto read = readDiagramTable(shipped("q2.txt"));
    ASSERT_TRUE(std::holds_alternative<DiagramTable>(read)) << std::get<FileError>(read).message.toStdString();
    const DiagramTable& t = std::get<DiagramTable>(read);
    EXPECT_GE(t.question.size(), 25);
    QSet<QString> tags;
    for (int k = 0; k < diagramPickCount; ++k)
        tags.insert(diagramPickTag(k));
    for (int r = 0; r < t.question.size(); ++r) {
        const QString q = t.question[r];
        const QStringList points = answerPoints(t.answer[r]);
        EXPECT_EQ(points.join(QStringLiteral(", ")), t.answer[r]) << q.toStdString();
        EXPECT_GE(points.size(), 1) << q.toStdString();
        EXPECT_LE(points.size(), 3) << q.toStdString();
        EXPECT_EQ(QSet<QString>(points.begin(), points.end()).size(), points.size()) << q.toStdString();
        for (const QString& p : points)
            EXPECT_TRUE(tags.contains(p)) << q.toStdString() << ": " << p.toStdString();
        const char* kind = points.size() == 1 ? "Point" : points.size() == 2 ? "Arc" : "Angle";
        EXPECT_TRUE(q.startsWith(QString::fromLatin1(kind))) << q.toStdString();
        if (points.contains(QStringLiteral("O")))
            EXPECT_TRUE(q.contains(QStringLiteral(" O"))) << q.toStdString() << " must name the centre O";
        // An angle's vertex is its middle point.
        if (points.size() == 3)
            EXPECT_EQ(points[1], QStringLiteral("O")) << q.toStdString();
    }
    EXPECT_EQ(QSet<QString>(t.question.begin(), t.question.end()).size(), t.question.size());
}

TEST(ShippedFiles, ShowMeThenCheckIsRightForEveryDiagramQuestion)
{
    TestProgram p;
    ModalDriver driver(p.log);
    Form3 form(*p.program);
    ASSERT_TRUE(form.load());
    const auto& ui = form.controls();
    const int n = ui.question->listCount();
    const QFontMetrics fm(ui.question->font());
    for (int r = 0; r < n; ++r) {
        EXPECT_LE(fm.horizontalAdvance(ui.question->list(r)), ui.question->width() - 24)
            << ui.question->list(r).toStdString() << " is wider than the list";
        ui.question->setListIndex(r);
        ui.Command4->press();
        EXPECT_EQ(ui.myAnswer->text(), ui.answer->list(r)) << ui.question->list(r).toStdString();
        const int before = form.drill().correctTotal;
        ui.Command1->press();
        // The last right answer ends the drill and closes the window.
        if (r + 1 < n)
            EXPECT_EQ(form.drill().correctTotal, before + 1) << ui.question->list(r).toStdString();
    }
    EXPECT_EQ(form.drill().incorrectTotal, 0);
    EXPECT_TRUE(form.isClosed());
    EXPECT_EQ(p.log.messages(), (QStringList{"message Well done, you got all of them!"}));
}

struct WaveFormat {
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
};

// The "fmt " chunk of a RIFF wave file.
std::optional<WaveFormat> formatOf(const QByteArray& b)
{
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    qsizetype pos = 12;
    while (pos + 8 <= b.size()) {
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        if (b.mid(pos, 4) == "fmt " && size >= 16 && pos + 24 <= b.size()) {
            const char* f = b.constData() + pos + 8;
            return WaveFormat{qFromLittleEndian<quint16>(f), qFromLittleEndian<quint16>(f + 2),
                              qFromLittleEndian<quint16>(f + 14), qFromLittleEndian<quint32>(f + 4)};
        }
        pos += 8 + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

TEST(ShippedFiles, SoundsAre16BitPcmUnderTwoSeconds)
{
    for (const char* name : {"applaus.wav", "toobad.wav", "Sorry.wav", "welldone.wav"}) {
        const std::optional<WaveFormat> f = formatOf(bytesOf(name));
        ASSERT_TRUE(f.has_value()) << name;
        EXPECT_EQ(f->format, 1) << name << " is PCM";
        EXPECT_EQ(f->bits, 16) << name;
        EXPECT_GE(f->rate, 8000u) << name;
        const long long ms = platform::waveDurationMs(shipped(name));
        EXPECT_GT(ms, 300) << name;
        EXPECT_LT(ms, 2000) << name;
    }
}

} // namespace
