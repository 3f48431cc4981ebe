// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's log: rows added, chosen, edited through the fields and removed; the
// conditions shared unless a row has its own; Copy All LOPs in UT order, each line as
// Copy LOP writes it and as varnaby's item reader reads it back; the planner's
// startSight; the log's keys.
#include <QAction>
#include <QKeySequence>
#include <gtest/gtest.h>
#include "orlinde/sightcatalogue.h"
#include "orlinde/sightlog.h"
#include "plotline/plotitem.h"
#include "plotline/wellformed.h"
#include "sight_log_fixture.h"

using sightlogtest::LogBench;

namespace {

// The intercept in miles of a log line ("... Int 1.2 T ..."), toward positive.
double interceptOf(const QString& line)
{
    const qsizetype at = line.indexOf(QLatin1String("Int "));
    if (at < 0)
        return std::nan("");
    const QStringList f = line.mid(at + 4).split(QLatin1Char(' '));
    return f.size() >= 2 ? f[0].toDouble() * (f[1] == QLatin1String("A") ? -1.0 : 1.0) : std::nan("");
}

TEST(SightLog, RowsAreAddedChosenEditedAndRemoved)
{
    LogBench b;
    b.add("Intercept", "Kochab", "19:30:00", "42 05");
    b.add("Intercept", "Regulus", "19:35:00", "38 40");
    ASSERT_EQ(b.s().sightLog->listCount(), 2);
    EXPECT_EQ(b.s().sightLog->listIndex(), -1) << "after Add the fields are the next sight's";
    EXPECT_TRUE(b.line(0).startsWith(QLatin1String("1  Intercept  Kochab  2027-03-20 19:30:00  Hs 42 05  Ho ")))
        << b.line(0).toStdString();
    EXPECT_TRUE(b.line(1).startsWith(QLatin1String("2  Intercept  Regulus  2027-03-20 19:35:00  Hs 38 40")));
    for (const char* part : {"Hc ", "Zn ", "Int "})
        EXPECT_TRUE(b.line(0).contains(QLatin1String(part))) << part;

    // With no row chosen the fields touch no row.
    const QString before = b.line(1);
    b.s().sightHs->setText(QStringLiteral("38 50"));
    EXPECT_EQ(b.line(1), before);

    // Choosing a row puts it back into the fields, Hs and conditions included.
    b.s().sightHeight->setText(QStringLiteral("7"));
    b.s().sightLog->setListIndex(0);
    EXPECT_EQ(b.s().sightBody->text(), QStringLiteral("Kochab"));
    EXPECT_EQ(b.s().sightUt->text(), QStringLiteral("19:30:00"));
    EXPECT_EQ(b.s().sightHs->text(), QStringLiteral("42 05"));
    EXPECT_EQ(b.s().sightHeight->text(), QStringLiteral("0"));
    EXPECT_EQ(b.s().sightKind->text(), QStringLiteral("Intercept"));

    // An edit of the fields is an edit of the chosen row: a minute more of Hs, a mile more toward.
    const double intercept = interceptOf(b.line(0));
    b.s().sightHs->setText(QStringLiteral("42 06"));
    EXPECT_TRUE(b.line(0).contains(QLatin1String("Hs 42 06"))) << b.line(0).toStdString();
    EXPECT_NEAR(interceptOf(b.line(0)), intercept + 1.0, 0.11);
    EXPECT_EQ(b.line(1), before) << "the other row stays";
    b.s().sightBody->setText(QStringLiteral("Dubhe"));
    EXPECT_EQ(b.sight->log().at(0).body, QStringLiteral("Dubhe"));

    // Remove takes the chosen row and leaves none chosen; with none chosen it only beeps.
    b.s().sightRemove->press();
    ASSERT_EQ(b.sight->log().size(), 1);
    EXPECT_EQ(b.sight->log().at(0).body, QStringLiteral("Regulus"));
    EXPECT_TRUE(b.line(0).startsWith(QLatin1String("1  Intercept  Regulus")));
    EXPECT_EQ(b.s().sightLog->listIndex(), -1);
    EXPECT_EQ(b.beeps, 0);
    b.s().sightRemove->press();
    EXPECT_EQ(b.sight->log().size(), 1);
    EXPECT_EQ(b.beeps, 1);
}

TEST(SightLog, ConditionsAreSharedUnlessARowHasItsOwn)
{
    const auto& catalogue = orlinde::shippedStarCatalogue();
    ASSERT_TRUE(catalogue) << catalogue.error;
    const orlinde::ConditionTexts sea{"0", "0", "m", "Lower", "10", "1010"};
    orlinde::ConditionTexts mast = sea;
    mast.height = QStringLiteral("20");
    orlinde::ConditionTexts bridge = sea;
    bridge.height = QStringLiteral("8");
    const auto sightOf = [](const char* body, const char* ut, const char* hs) {
        return orlinde::LoggedSight{orlinde::SightKind::Intercept, QString::fromLatin1(body),
                                    QStringLiteral("2027-03-20"), QString::fromLatin1(ut), QString::fromLatin1(hs),
                                    std::nullopt};
    };
    const orlinde::LoggedSight kochab = sightOf("Kochab", "19:30:00", "42 05");
    const orlinde::LoggedSight regulus = sightOf("Regulus", "19:35:00", "38 40");
    const orlinde::LoggedSight betelgeuse = sightOf("Betelgeuse", "19:40:00", "43 50");
    // The Ho of a sight worked alone under those conditions.
    const auto hoAlone = [&](const orlinde::LoggedSight& s, const orlinde::ConditionTexts& c) {
        orlinde::SightLog alone(*catalogue);
        alone.setAssumedPosition(QStringLiteral("50N"), QStringLiteral("0E"));
        alone.add(s, c);
        return alone.work(0).reading.corrections->hoDegrees;
    };

    orlinde::SightLog log(*catalogue);
    log.setAssumedPosition(QStringLiteral("50N"), QStringLiteral("0E"));
    log.add(kochab, sea);
    log.add(regulus, sea);
    log.add(betelgeuse, mast);
    EXPECT_EQ(log.shared(), sea) << "the first row's";
    EXPECT_FALSE(log.at(1).own) << "the same conditions are shared";
    ASSERT_TRUE(log.at(2).own);
    EXPECT_EQ(*log.at(2).own, mast);
    EXPECT_TRUE(log.data(log.index(2), Qt::DisplayRole).toString().endsWith(QLatin1String("(own conditions)")));

    // An edit of a sharing row's conditions is the shared ones': the other sharing row follows.
    log.edit(0, kochab, bridge);
    EXPECT_EQ(log.shared(), bridge);
    EXPECT_DOUBLE_EQ(log.work(1).reading.corrections->hoDegrees, hoAlone(regulus, bridge));
    EXPECT_DOUBLE_EQ(log.work(2).reading.corrections->hoDegrees, hoAlone(betelgeuse, mast)) << "its own stay";
    // An edit of a row of its own stays with it.
    log.edit(2, betelgeuse, sea);
    EXPECT_EQ(log.shared(), bridge);
    EXPECT_EQ(*log.at(2).own, sea);
    EXPECT_EQ(log.conditions(1), bridge);
    EXPECT_DOUBLE_EQ(log.work(2).reading.corrections->hoDegrees, hoAlone(betelgeuse, sea));
}

TEST(SightLog, CopyAllLopsWritesEveryLineInUtOrderAsCopyLopDoes)
{
    LogBench b;
    const struct {
        const char* kind;
        const char* body;
        const char* ut;
        const char* hs;
    } sights[] = {
        {"Intercept", "Betelgeuse", "19:40:00", "43 50"},
        {"Intercept", "Kochab", "19:30:00", "42 05"},
        {"Intercept", "Regulus", "19:35:00", ""},   // no Hs: no line
        {"Polaris", "Polaris", "19:32:00", "50 17"},
    };
    std::map<QString, QString> lopOf;   // by UT
    for (const auto& s : sights) {
        b.fill(s.kind, s.body, s.ut, s.hs);
        if (*s.hs)
            lopOf[QString::fromLatin1(s.ut)] = b.copyLop();
        b.s().sightAdd->press();
    }
    QGuiApplication::clipboard()->clear();
    b.s().sightCopyAll->press();
    const QString copied = QGuiApplication::clipboard()->text();
    QString expected;
    for (const auto& [ut, lop] : lopOf)
        expected += lop + QLatin1Char('\n');
    EXPECT_EQ(copied.toStdString(), expected.toStdString());
    EXPECT_EQ(b.s().sightCopied->caption(),
              QStringLiteral("Copied 3 line(s) of position in UT order; left out, with no line: row(s) 3"));

    // varnaby's item reader takes each line as an intercept: the latitude line (Polaris,
    // second by UT) of length 0, azimuth 000, through the latitude at the DR longitude.
    const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) {
        EXPECT_TRUE(varnaby::isWellFormedItem(line)) << line.toStdString();
        EXPECT_EQ(varnaby::readPlotItem(line).kind, varnaby::ItemKind::Intercept) << line.toStdString();
        EXPECT_NEAR(varnaby::readPlotItem(line).lon, 0.0, 1e-9) << "the assumed and DR longitude";
    }
    for (const int k : {0, 2})
        EXPECT_NEAR(varnaby::readPlotItem(lines[k]).lat, 50.0, 1e-9) << "through the assumed position";
    const varnaby::PlotItem latitudeLine = varnaby::parsePlotItem(lines[1]);
    EXPECT_EQ(varnaby::readPlotItem(lines[1]).course.length, 0.0);
    bool isNumber = false;
    EXPECT_EQ(varnaby::withoutFirst(latitudeLine.azField).trimmed().toDouble(&isNumber), 0.0) << lines[1].toStdString();
    EXPECT_TRUE(isNumber) << lines[1].toStdString();
    b.s().sightLog->setListIndex(3);
    const QString latitude = b.s().sightLatitude->caption();   // "N 50 00.4"
    ASSERT_EQ(latitude.size(), 9) << latitude.toStdString();
    const double shown = latitude.mid(2, 2).toDouble() + latitude.mid(5).toDouble() / 60.0;
    EXPECT_NEAR(varnaby::readPlotItem(lines[1]).lat, shown, 1e-9) << lines[1].toStdString();

    // A log of no lines copies nothing and says so; an empty one too.
    LogBench none;
    none.add("Intercept", "Kochab", "19:30:00", "");
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    none.s().sightCopyAll->press();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(none.s().sightCopied->caption(), QStringLiteral("No sight of the log has a line of position to copy"));
    EXPECT_EQ(none.beeps, 1);
}

TEST(SightLog, StartSightPutsTheSightInTheFieldsAndAddsItsRow)
{
    const struct {
        const char* body;
        QTime ut;
        const char* kind;
    } rows[] = {
        {"Kochab", QTime(19, 30), "Intercept"},
        {"Polaris", QTime(19, 31, 15), "Polaris"},
    };
    LogBench b;
    b.s().sightHs->setText(QStringLiteral("12 00"));
    const QString diagramBody = b.f().inputs().text(orlinde::InputText::Body);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        b.sight->startSight(QString::fromLatin1(row.body), QDate(2027, 3, 21), row.ut);
        EXPECT_EQ(b.s().sightBody->text(), QString::fromLatin1(row.body));
        EXPECT_EQ(b.s().sightDate->text(), QStringLiteral("2027-03-21"));
        EXPECT_EQ(b.s().sightUt->text(), row.ut.toString(QStringLiteral("HH:mm:ss")));
        EXPECT_EQ(b.s().sightKind->text(), QString::fromLatin1(row.kind));
        EXPECT_EQ(b.s().sightHs->text(), QString()) << "the altitude is still to be taken";
        const orlinde::LoggedSight& s = b.sight->log().at(b.sight->log().size() - 1);
        EXPECT_EQ(s.body, QString::fromLatin1(row.body));
        EXPECT_EQ(s.date, QStringLiteral("2027-03-21"));
        EXPECT_EQ(s.ut, row.ut.toString(QStringLiteral("HH:mm:ss")));
        EXPECT_EQ(b.s().sightLog->listIndex(), -1);
        EXPECT_EQ(b.f().inputs().text(orlinde::InputText::Body), diagramBody) << "the diagram keeps its own";
    }
    EXPECT_EQ(b.sight->log().size(), 2);
    // The sight's body is its own now: the diagram's next body leaves it be.
    b.ui().body->setText(QStringLiteral("Vega"));
    EXPECT_EQ(b.s().sightBody->text(), QStringLiteral("Polaris"));
}

TEST(SightLog, TheLogsKeysAreNoStandardKeys)
{
    LogBench b;
    QList<QKeySequence> reserved{QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (int k = QKeySequence::UnknownKey + 1; k <= QKeySequence::Cancel; ++k)
        reserved << QKeySequence::keyBindings(QKeySequence::StandardKey(k));
    const QStringList logActions{"actionSightAdd", "actionSightRemove", "actionSightNew", "actionCopyAllLops",
                                 "actionPrintLog", "actionPrintLogPreview"};
    QList<QKeySequence> taken;   // by the window's other actions
    for (const QAction* a : b.sight->actions())
        if (!logActions.contains(a->objectName()))
            taken << a->shortcuts();
    for (const QString& name : logActions) {
        SCOPED_TRACE(name.toStdString());
        const QAction* a = b.sight->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr);
        ASSERT_FALSE(a->shortcut().isEmpty());
        EXPECT_FALSE(reserved.contains(a->shortcut())) << a->shortcut().toString().toStdString();
        EXPECT_FALSE(taken.contains(a->shortcut())) << "a key shared";
        taken << a->shortcut();
        EXPECT_FALSE(a->toolTip().isEmpty());
    }
}

} // namespace
