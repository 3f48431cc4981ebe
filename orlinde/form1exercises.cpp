// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's way to the Exercises window: actionExercises (Ctrl+Shift+X) in its
// context menu.
#include "orlinde/form1.h"

#include "orlinde/exerciseswindow.h"

namespace orlinde {

void Form1::openExercisesWindow()
{
    if (!exercisesWindow_)
        exercisesWindow_ = std::make_unique<ExercisesWindow>(this);
    exercisesWindow_->show();
    exercisesWindow_->raise();
    exercisesWindow_->activateWindow();
}

} // namespace orlinde
