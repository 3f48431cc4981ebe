// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows for a person to look at: with TALLOWIN_SCREENSHOT_DIR set,
// each window is saved there as a PNG (run under a real X server to see real widgets),
// and once more at 100 % and 200 % under the names of docs/screenshots.
#include <QDir>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "platform/controls/combobox.h"
#include "platform/picturebox.h"
#include "suite/formzoom.h"

using namespace quiztest;

namespace {

TEST(Screens, SavesEachWindow)
{
    const QString dir = qEnvironmentVariable("TALLOWIN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "TALLOWIN_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    TestProgram t;
    const auto save = [&](QWidget& w, const char* name) {
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QString::fromLatin1(name)))) << name;
        w.hide();
    };
    tallowin::QuizMenu menu(*t.program);
    save(menu, "form4.png");
    tallowin::CoordinatesQuiz f1(*t.program);
    ASSERT_TRUE(f1.load());
    save(f1, "form1.png");
    f1.controls().coordinate->setText(QStringLiteral("Geometrical horizon"));
    f1.showAnswerClick();   // Show Answer on one of the longest definitions
    save(f1, "form1-answer.png");
    tallowin::HorizonsQuiz f2(*t.program);
    ASSERT_TRUE(f2.load());
    f2.showMeClick();
    save(f2, "form2.png");
    f2.checkClick();   // right: the element's lines dark red
    save(f2, "form2-right.png");
    tallowin::MeridianDiagramQuiz f3(*t.program);
    ASSERT_TRUE(f3.load());
    f3.showMeClick();
    save(f3, "form3.png");
    f3.controls().diagramBox->image().save(QDir(dir).filePath(QStringLiteral("picture.png")));
}

// Each window at 100 % and at 200 %, a question showing.
TEST(Screens, SavesEachWindowAtTwoZooms)
{
    const QString dir = qEnvironmentVariable("TALLOWIN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "TALLOWIN_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    TestProgram t;
    const auto save = [&](QWidget& w, suite::FormZoom& zoom, const QString& name) {
        w.show();
        for (const int step : {100, 200}) {
            zoom.setZoomPercent(step);
            QApplication::processEvents();
            const QString file = QStringLiteral("tallowin-%1-%2.png").arg(name).arg(step);
            EXPECT_TRUE(w.grab().save(QDir(dir).filePath(file))) << file.toStdString();
        }
        zoom.setZoomPercent(100);
        w.hide();
    };
    tallowin::QuizMenu menu(*t.program);
    save(menu, *menu.zoom(), QStringLiteral("menu"));
    tallowin::CoordinatesQuiz f1(*t.program);
    ASSERT_TRUE(f1.load());
    save(f1, *f1.zoom(), QStringLiteral("coordinates"));
    tallowin::HorizonsQuiz f2(*t.program);
    ASSERT_TRUE(f2.load());
    save(f2, *f2.zoom(), QStringLiteral("horizons"));
    tallowin::MeridianDiagramQuiz f3(*t.program);
    ASSERT_TRUE(f3.load());
    save(f3, *f3.zoom(), QStringLiteral("meridian"));
}

} // namespace
