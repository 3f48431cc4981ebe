// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sight window on the four hand-worked sights of almanac_tablesmethod_test (a Sun, a
// star, the Moon and a planet), each as an exercise in the command line's texts, and the
// command line's --reduce of the same sight.

#include <gtest/gtest.h>
#include "commandline_fixture.h"
#include "form1_fixture.h"
#include "orlinde/sightwindow.h"

namespace methodtest {

inline const orlinde::CheckExercise sun{"Sun", "2027-03-20", "11:38:20", "38 10.0N", "16 20.0W", "45 50.0", "-1.2",
                                        "3m", "lower", "", ""};
inline const orlinde::CheckExercise sirius{"Sirius", "2027-03-20", "20:21:44", "36 55.0N", "14 28.0W", "35 50.0",
                                           "0.8", "2.5m", "", "", ""};
inline const orlinde::CheckExercise moon{"Moon", "2027-02-16", "21:14:51", "42 20.0N", "38 10.0W", "64 40.0", "-0.5",
                                         "4m", "upper", "-18", "1043"};
inline const orlinde::CheckExercise venus{"Venus", "2027-05-08", "09:51:10", "12 40.0S", "20 40.0E", "66 20.0", "",
                                          "2m", "", "", ""};

// --reduce for the exercise from that DR; with `tables`, --method tables.
inline QStringList reduceArgs(const orlinde::CheckExercise& e, bool tables)
{
    QStringList args{"--reduce", "--lat", e.lat, "--lon", e.lon, "--body", e.body, "--date", e.date, "--ut", e.ut,
                     "--hs", e.hs};
    const std::pair<const char*, QString> options[] = {{"--ic", e.ic},     {"--height", e.height},
                                                       {"--limb", e.limb}, {"--temp", e.temp},
                                                       {"--pressure", e.pressure}};
    for (const auto& [option, value] : options)
        if (!value.isEmpty())
            args << QString::fromLatin1(option) << value;
    if (tables)
        args << "--method" << "tables";
    return args;
}

// The command line's lines, each "label value".
inline QStringList reduceLines(const QStringList& args)
{
    const orlindetest::Ran r = orlindetest::parse(args);
    EXPECT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
    return r.out.trimmed().split(QLatin1Char('\n'));
}

// The value of the line labelled `label` exactly: "Hc" is not "Hc tab" nor "Hc d corr".
inline QString lineValue(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines) {
        if (!line.startsWith(label + QLatin1Char(' ')))
            continue;
        const QString value = line.mid(label.size() + 1);
        const QChar first = value.isEmpty() ? QChar() : value.front();
        if (first.isDigit() || first == QLatin1Char('+') || first == QLatin1Char('-')
            || (QStringLiteral("NSEW").contains(first) && value.size() > 1 && value[1] == QLatin1Char(' ')))
            return value;
    }
    ADD_FAILURE() << "no line " << label.toStdString();
    return {};
}

struct MethodBench : form1test::Window {
    MethodBench()
    {
        ui().sightButton->press();
        sight = f().sightWindow();
        sight->hooks().beep = [this] { ++beeps; };
    }
    const orlinde::SightControls& s() const { return sight->controls(); }
    const orlinde::SightMethodControls& m() const { return sight->methodControls(); }
    // The exercise in the fields, worked by the method named, the check off.
    void enter(const orlinde::CheckExercise& e, const char* method)
    {
        sight->startCheck(e);
        m().sightCheck->setValue(platform::CheckValue::Unchecked);
        m().sightMethod->setText(QString::fromLatin1(method));
    }
    platform::TextBox* box(almanac::StepId id) const { return m().sightStep[std::size_t(id)]; }
    platform::Label* mark(almanac::StepId id) const { return m().stepMarks[std::size_t(id)]; }
    // The student's figure typed into the box, which is then left.
    void fill(almanac::StepId id, const char* figure) const
    {
        box(id)->setText(QString::fromUtf8(figure));
        emit box(id)->lostFocus();
    }

    orlinde::SightWindow* sight = nullptr;
    int beeps = 0;
};

} // namespace methodtest
