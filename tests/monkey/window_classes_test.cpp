// SPDX-License-Identifier: GPL-3.0-or-later
// Every window class of the three programs is a QObject class of its own, so that
// qobject_cast finds it and its class name is its own, not its Qt base's.
#include <cstring>
#include <gtest/gtest.h>
#include <QMetaObject>
#include "orlinde/form1.h"
#include "orlinde/sightwindow.h"
#include "suite/helpwindow.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "tallowin/quizwindow.h"
#include "varnaby/form1.h"

namespace {

// A class that leaves out Q_OBJECT still compiles here, because the name staticMetaObject is then
// found in its nearest base that has one. Its className() would be that base's name, so each row
// compares the text of the name, namespace included.
TEST(WindowClasses, EachHasItsOwnMetaObject)
{
    const struct {
        const QMetaObject& meta;
        const char* name;
    } rows[] = {
        {orlinde::Form1::staticMetaObject, "orlinde::Form1"},
        {orlinde::SightWindow::staticMetaObject, "orlinde::SightWindow"},
        {varnaby::Form1::staticMetaObject, "varnaby::Form1"},
        {tallowin::QuizMenu::staticMetaObject, "tallowin::QuizMenu"},
        {tallowin::QuizWindow::staticMetaObject, "tallowin::QuizWindow"},
        {tallowin::CoordinatesQuiz::staticMetaObject, "tallowin::CoordinatesQuiz"},
        {tallowin::HorizonsQuiz::staticMetaObject, "tallowin::HorizonsQuiz"},
        {tallowin::MeridianDiagramQuiz::staticMetaObject, "tallowin::MeridianDiagramQuiz"},
        {suite::HelpWindow::staticMetaObject, "suite::HelpWindow"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(row.meta.className(), row.name);
    // The chain matters as well as the name: with QuizWindow as the direct superclass, a
    // qobject_cast to QuizWindow succeeds on a quiz.
    EXPECT_STREQ(tallowin::CoordinatesQuiz::staticMetaObject.superClass()->className(), "tallowin::QuizWindow");
}

TEST(WindowClasses, QObjectCastFindsTheWindows)
{
    orlinde::Form1 form;
    form.openSightWindow();
    // Held as a plain QWidget pointer, so that the casts below have to look at the run-time class.
    QWidget* sight = form.sightWindow();
    EXPECT_EQ(qobject_cast<orlinde::SightWindow*>(sight), form.sightWindow());
    EXPECT_EQ(qobject_cast<orlinde::Form1*>(sight->parentWidget()), &form);
    // The cast has to refuse too: a Sight window is not a Form1, though its parent is one.
    EXPECT_EQ(qobject_cast<orlinde::Form1*>(sight), nullptr);
}

} // namespace
