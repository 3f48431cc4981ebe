// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's way to the Exercises window: actionExercises (Ctrl+Shift+X) in its
// context menu. An exercise a student takes from it opens in the Sight window's check
// mode, its first sight in the fields (a fix is worked a sight at a time).
#include "orlinde/form1.h"

#include "exercises/exerciseoptions.h"
#include "orlinde/exerciseswindow.h"
#include "orlinde/sightcatalogue.h"
#include "orlinde/sightcheck.h"
#include "orlinde/sightwindow.h"

namespace orlinde {

namespace {

// The sight's situation as the command that works it takes it, in the check's fields.
CheckExercise checkExerciseOf(const exercises::ExerciseSight& sight, const almanac::StarCatalogue& catalogue)
{
    CheckExercise check;
    const struct {
        const char* option;
        QString CheckExercise::*field;
    } options[] = {
        {"body", &CheckExercise::body},   {"date", &CheckExercise::date},     {"ut", &CheckExercise::ut},
        {"lat", &CheckExercise::lat},     {"lon", &CheckExercise::lon},       {"hs", &CheckExercise::hs},
        {"ic", &CheckExercise::ic},       {"height", &CheckExercise::height}, {"limb", &CheckExercise::limb},
        {"temp", &CheckExercise::temp},   {"pressure", &CheckExercise::pressure},
    };
    for (const exercises::OptionLine& line : exercises::sightOptions(sight, catalogue))
        for (const auto& o : options)
            if (line.name == o.option)
                check.*o.field = QString::fromStdString(line.value);
    return check;
}

} // namespace

void Form1::openExercisesWindow()
{
    if (!exercisesWindow_) {
        exercisesWindow_ = std::make_unique<ExercisesWindow>(this);
        connect(exercisesWindow_.get(), &ExercisesWindow::exerciseChosen, this, [this](const exercises::Exercise& e) {
            const auto& catalogue = shippedStarCatalogue();
            if (e.sights.empty() || !catalogue)
                return;
            openSightWindow();
            sightWindow_->startCheck(checkExerciseOf(e.sights.front(), *catalogue));
        });
    }
    exercisesWindow_->show();
    exercisesWindow_->raise();
    exercisesWindow_->activateWindow();
}

} // namespace orlinde
