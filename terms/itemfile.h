// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one item file "q.txt" of the suite, which ships with the quiz: the quiz reads it
// for its questions, orlinde's and varnaby's guides for their glossaries.

#include <QString>

namespace terms {

// Where the quiz's "q.txt" lies as seen from a program in `folder`: beside it (the quiz
// itself, a test folder, or a copy put there by hand), else beside the quiz in the same
// build tree (../tallowin), else in the quiz's installed data folder; when none holds it,
// the place beside the program, so that a message names where it was looked for first.
QString itemFilePathFrom(const QString& folder);
// The same for the running program.
QString itemFilePath();

} // namespace terms
