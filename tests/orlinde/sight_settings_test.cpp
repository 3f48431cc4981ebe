// SPDX-License-Identifier: GPL-3.0-or-later
// The sight conditions kept between runs: the height of eye and its unit, the index
// correction, the temperature and the pressure written by one Sight window are the
// next one's; a value that does not read is not kept; a settings file that is garbage
// or holds nonsense gives the designed start values; a file that cannot be written is
// told once and the window works on.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "orlinde/sightconditions.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"
#include "platform/files/checkedfile.h"
#include "settings_fixture.h"
#include "support/modalanswer.h"

using orlinde::SightControls;
using settingstest::OwnSettings;

namespace {

// A diagram window with its Sight window open, as the user opens it.
struct SightOpen : form1test::Window {
    SightOpen()
    {
        ui().sightButton->press();
        sight = f().sightWindow();
    }
    const SightControls& s() const { return sight->controls(); }
    // Height, unit, IC, temperature and pressure as the fields show them.
    QStringList conditions() const
    {
        return {s().sightHeight->text(), s().sightHeightUnit->text(), s().sightIc->text(), s().sightTemp->text(),
                s().sightPressure->text()};
    }
    orlinde::SightWindow* sight = nullptr;
};

const QStringList designedStart{QStringLiteral("0"), QStringLiteral("m"), QStringLiteral("0"), QStringLiteral("10"),
                                QStringLiteral("1010")};

TEST(SightSettings, WhatOneWindowKeepsTheNextShows)
{
    OwnSettings settings;
    {
        SightOpen first;
        EXPECT_EQ(first.conditions(), designedStart);
        first.s().sightHeight->setText(QStringLiteral("12.5"));
        first.s().sightHeightUnit->setText(QStringLiteral("ft"));
        first.s().sightIc->setText(QStringLiteral("-2.4"));
        first.s().sightTemp->setText(QStringLiteral("-3"));
        first.s().sightPressure->setText(QStringLiteral("985.5"));
    }
    // In the file, as numbers and the unit's name.
    QSettings file(settings.path(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("sight/heightOfEye")).toDouble(), 12.5);
    EXPECT_EQ(file.value(QStringLiteral("sight/heightUnit")).toString(), QStringLiteral("ft"));
    EXPECT_EQ(file.value(QStringLiteral("sight/indexCorrection")).toDouble(), -2.4);
    EXPECT_EQ(file.value(QStringLiteral("sight/temperature")).toDouble(), -3.0);
    EXPECT_EQ(file.value(QStringLiteral("sight/pressure")).toDouble(), 985.5);

    SightOpen second;
    EXPECT_EQ(second.conditions(), (QStringList{QStringLiteral("12.5"), QStringLiteral("ft"), QStringLiteral("-2.4"),
                                                QStringLiteral("-3"), QStringLiteral("985.5")}));
    // And the work reads them as the fields show them.
    EXPECT_EQ(second.sight->state().texts.heightUnit, QStringLiteral("ft"));

    // A field that does not read keeps what was kept; the others are kept as they change.
    second.s().sightTemp->setText(QStringLiteral("warm"));
    second.s().sightPressure->setText(QStringLiteral("1020"));
    SightOpen third;
    EXPECT_EQ(third.conditions(), (QStringList{QStringLiteral("12.5"), QStringLiteral("ft"), QStringLiteral("-2.4"),
                                               QStringLiteral("-3"), QStringLiteral("1020")}));
}

TEST(SightSettings, OpeningTheWindowWritesNothing)
{
    OwnSettings settings;
    SightOpen w;
    EXPECT_FALSE(QFile::exists(settings.path()) &&
                 QSettings(settings.path(), QSettings::IniFormat).contains(QStringLiteral("sight/temperature")));
}

TEST(SightSettings, AFileOfGarbageOrNonsenseGivesTheDesignedStart)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"binary garbage", QByteArray("\x00\xff\xfe\x01[[sight]]\x00=\xc3\x28\n\x7f=\x80\x81", 18) + QByteArray(300, '\xee')},
        {"out of range", "[sight]\nheightOfEye=20000\nheightUnit=yards\nindexCorrection=900\ntemperature=100\n"
                         "pressure=499.9\n"},
        {"not numbers", "[sight]\nheightOfEye=nan\nheightUnit=\nindexCorrection=inf\ntemperature=warm\n"
                        "pressure=1e400\n"},
        {"negative height", "[sight]\nheightOfEye=-1\nheightUnit=M\nindexCorrection=-601\ntemperature=-91\n"
                            "pressure=1100.01\n"},
        {"no section", "heightOfEye=5\ntemperature=20\n"},
        {"zoom nonsense too", "[zoom]\nSight=333\nForm1=abc\n[sight]\ntemperature=\n"},
    };
    for (const auto& f : files) {
        OwnSettings settings;
        settings.write(f.bytes);
        SightOpen w;
        EXPECT_EQ(w.conditions(), designedStart) << f.what;
        EXPECT_EQ(w.sight->zoom()->zoomPercent(), 100) << f.what;
        EXPECT_EQ(w.f().zoom()->zoomPercent(), 100) << f.what;
        // The window works as designed: the fields read.
        for (const orlinde::SightField field :
             {orlinde::SightField::Height, orlinde::SightField::Ic, orlinde::SightField::Temp, orlinde::SightField::Pressure})
            EXPECT_TRUE(w.sight->state().reading.error(field).isEmpty()) << f.what;
    }
}

TEST(SightSettings, SomeValuesKeptTheRestAsDesigned)
{
    OwnSettings settings;
    settings.write("[sight]\ntemperature=25\nheightUnit=ft\npressure=oops\n");
    SightOpen w;
    EXPECT_EQ(w.conditions(), (QStringList{QStringLiteral("0"), QStringLiteral("ft"), QStringLiteral("0"),
                                           QStringLiteral("25"), QStringLiteral("1010")}));
}

TEST(SightSettings, AFileThatCannotBeWrittenIsToldOnceAndTheWindowWorksOn)
{
    OwnSettings settings;
    // A settings file under a plain file: no folder can be made for it.
    QFile blocker(QDir(settings.dir.path()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::useSettingsFile(QDir(blocker.fileName()).filePath(QStringLiteral("settings.ini")));

    SightOpen w;
    QString told;
    {
        testsupport::ModalAnswer answer([&told](QWidget* box) {
            told = static_cast<QMessageBox*>(box)->text();
            testsupport::pressMessageButton(QMessageBox::Ok)(box);
        });
        w.s().sightIc->setText(QStringLiteral("-1"));
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(answer.title(), QStringLiteral("Sight"));
    }
    EXPECT_TRUE(told.contains(QStringLiteral("cannot be kept for the next run"))) << told.toStdString();
    {
        // Not again at the next keys.
        testsupport::ModalAnswer again(testsupport::pressMessageButton(QMessageBox::Ok), 300);
        w.s().sightIc->setText(QStringLiteral("-1.5"));
        w.s().sightTemp->setText(QStringLiteral("20"));
        QTest::qWait(400);
        EXPECT_FALSE(again.answered());
    }
    EXPECT_EQ(w.sight->state().texts.temp, QStringLiteral("20"));
    EXPECT_TRUE(w.sight->state().reading.error(orlinde::SightField::Temp).isEmpty());
}

// The ends of each field's range are kept and come back; just beyond them, what a
// settings file holds is not shown, as the field would not take it.
TEST(SightSettings, TheEndsOfEachRangeAreKeptAndComeBack)
{
    const struct {
        const char* what;
        platform::TextBox* SightControls::*box;
        const char* text;
        const char* unit;
    } ends[] = {
        {"height 0 m", &SightControls::sightHeight, "0", "m"},
        {"height 1000 m", &SightControls::sightHeight, "1000", "m"},
        {"height 3280 ft (999.7 m)", &SightControls::sightHeight, "3280", "ft"},
        {"IC -600'", &SightControls::sightIc, "-600", "m"},
        {"IC 600'", &SightControls::sightIc, "600", "m"},
        {"-80 \u00b0C", &SightControls::sightTemp, "-80", "m"},
        {"60 \u00b0C", &SightControls::sightTemp, "60", "m"},
        {"500 hPa", &SightControls::sightPressure, "500", "m"},
        {"700 hPa", &SightControls::sightPressure, "700", "m"},
        {"1100 hPa", &SightControls::sightPressure, "1100", "m"},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        OwnSettings settings;
        {
            SightOpen first;
            first.s().sightHeightUnit->setText(QString::fromLatin1(end.unit));
            (first.s().*end.box)->setText(QString::fromLatin1(end.text));
        }
        SightOpen second;
        EXPECT_EQ((second.s().*end.box)->text(), QString::fromLatin1(end.text));
        EXPECT_EQ(second.s().sightHeightUnit->text(), QString::fromLatin1(end.unit));
    }

    const struct {
        const char* what;
        QByteArray file;
    } beyond[] = {
        {"height 1000.1 m", "[sight]\nheightOfEye=1000.1\nheightUnit=m\n"},
        {"height 3281 ft (1000.05 m)", "[sight]\nheightOfEye=3281\nheightUnit=ft\n"},
        {"height -0.1 m", "[sight]\nheightOfEye=-0.1\n"},
        {"IC -600.1'", "[sight]\nindexCorrection=-600.1\n"},
        {"IC 600.1'", "[sight]\nindexCorrection=600.1\n"},
        {"-80.1 \u00b0C", "[sight]\ntemperature=-80.1\n"},
        {"60.1 \u00b0C", "[sight]\ntemperature=60.1\n"},
        {"499.9 hPa", "[sight]\npressure=499.9\n"},
        {"1100.1 hPa", "[sight]\npressure=1100.1\n"},
    };
    for (const auto& b : beyond) {
        SCOPED_TRACE(b.what);
        OwnSettings settings;
        settings.write(b.file);
        SightOpen w;
        EXPECT_EQ(w.conditions().mid(2), designedStart.mid(2));
        EXPECT_EQ(w.s().sightHeight->text(), designedStart.front());
    }
}

// A value one field refuses is not kept, and keeps neither the others from being kept
// nor what was kept for it before.
TEST(SightSettings, AConditionRefusedInOneFieldKeepsTheOthers)
{
    const struct {
        const char* what;
        platform::TextBox* SightControls::*box;
        const char* refused;
    } rows[] = {
        {"height", &SightControls::sightHeight, "1000.5"},
        {"IC", &SightControls::sightIc, "600.5"},
        {"temperature", &SightControls::sightTemp, "-81"},
        {"pressure", &SightControls::sightPressure, "1101"},
    };
    struct Values {
        platform::TextBox* SightControls::*box;
        QString before, after;
    };
    const Values values[] = {
        {&SightControls::sightHeight, QStringLiteral("2.5"), QStringLiteral("3")},
        {&SightControls::sightIc, QStringLiteral("-1.5"), QStringLiteral("-2")},
        {&SightControls::sightTemp, QStringLiteral("15"), QStringLiteral("20")},
        {&SightControls::sightPressure, QStringLiteral("990"), QStringLiteral("1000")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        OwnSettings settings;
        {
            SightOpen first;
            for (const Values& v : values)
                (first.s().*v.box)->setText(v.before);
            (first.s().*row.box)->setText(QString::fromLatin1(row.refused));
            EXPECT_FALSE(first.sight->state().reading.errors == orlinde::SightReading().errors);
            // The others change after the refusal, and are kept.
            for (const Values& v : values)
                if (v.box != row.box)
                    (first.s().*v.box)->setText(v.after);
        }
        SightOpen second;
        for (const Values& v : values)
            EXPECT_EQ((second.s().*v.box)->text(), v.box == row.box ? v.before : v.after);
    }
}

// The message that the conditions cannot be kept is told once while writes fail, and
// again when a write has succeeded and the next one fails.
TEST(SightSettings, TheWriteMessageIsToldAgainAfterAWriteSucceeded)
{
    OwnSettings settings;
    SightOpen w;
    const auto toldAt = [&w](const QString& ic) {
        testsupport::ModalAnswer answer(testsupport::pressMessageButton(QMessageBox::Ok), 300);
        w.s().sightIc->setText(ic);   // a message box is answered before this returns
        return answer.answered();
    };
    {
        platform::ScopedWriteFault full({.roomBytes = 0});
        EXPECT_TRUE(toldAt(QStringLiteral("-1")));
        EXPECT_FALSE(toldAt(QStringLiteral("-1.5")));
    }
    EXPECT_FALSE(toldAt(QStringLiteral("-2")));
    EXPECT_EQ(QSettings(settings.path(), QSettings::IniFormat).value(QStringLiteral("sight/indexCorrection")).toDouble(),
              -2.0);
    {
        platform::ScopedWriteFault full({.roomBytes = 0});
        EXPECT_TRUE(toldAt(QStringLiteral("-2.5")));
    }
}

TEST(SightConditions, OnlyTheFieldsThatReadAreKept)
{
    orlinde::SightTexts t;
    t.height = QStringLiteral(" 3.5 ");
    t.heightUnit = QStringLiteral("m");
    t.ic = QStringLiteral("+1.2");
    t.temp = QStringLiteral("hot");
    t.pressure = QString();
    orlinde::SightReading r;
    r.error(orlinde::SightField::Temp) = QStringLiteral("not a temperature");
    const orlinde::ObservingConditions c = orlinde::conditionsToKeep(t, r);
    EXPECT_EQ(c.heightOfEye, 3.5);
    EXPECT_EQ(c.heightUnit, orlinde::HeightUnit::Metres);
    EXPECT_EQ(c.indexCorrection, 1.2);
    EXPECT_FALSE(c.temperature.has_value());
    EXPECT_FALSE(c.pressure.has_value());

    // Back into texts: what was kept replaces the start text, the rest stays.
    orlinde::SightTexts start;
    start.height = QStringLiteral("0");
    start.heightUnit = QStringLiteral("ft");
    start.temp = QStringLiteral("10");
    start.pressure = QStringLiteral("1010");
    const orlinde::SightTexts shown = orlinde::withKeptConditions(start, c);
    EXPECT_EQ(shown.height, QStringLiteral("3.5"));
    EXPECT_EQ(shown.heightUnit, QStringLiteral("m"));
    EXPECT_EQ(shown.ic, QStringLiteral("1.2"));
    EXPECT_EQ(shown.temp, QStringLiteral("10"));
    EXPECT_EQ(shown.pressure, QStringLiteral("1010"));
}

} // namespace
