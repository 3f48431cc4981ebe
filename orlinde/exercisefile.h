// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise set written to its file through the checked write path: ".txt" the text
// of exercises/exercisetext.h, ".pdf" the printed pages of orlinde/exercisepages.h on
// A4 (letters in either case).

#include <optional>
#include <vector>
#include <QString>
#include "exercises/exercisetext.h"
#include "platform/files/checkedfile.h"

namespace orlinde {

enum class ExerciseFileKind { Text, Pdf };

// The kind the name's suffix asks for; none for another suffix.
std::optional<ExerciseFileKind> exerciseFileKind(const QString& path);

// Whole or not at all; a name of another suffix is refused.
platform::WriteResult writeExerciseFile(const QString& path, const std::vector<exercises::ExerciseBlock>& blocks);

} // namespace orlinde
