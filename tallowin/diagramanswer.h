// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers of the meridian diagram quiz: point names (the pick buttons' Tags) separated
// by commas, compared exactly, letter case significant.

#include <QString>
#include <QStringList>

namespace tallowin {

// Piece n (from 1) of the text cut at every comma, blanks at both ends removed; empty
// when there are fewer pieces. An empty text is one empty piece.
QString commaField(const QString& text, int n);
// Fields 1, 2, ... up to, not including, the first empty one.
QStringList answerPoints(const QString& text);

// The answer text after a pick button with this Tag was pressed: the Tag alone, or
// ", " and the Tag behind what is there.
QString withPointAdded(const QString& text, const QString& tag);
// After it was released: the points of the text other than the Tag, joined by ", ";
// anything after the first empty field is dropped too.
QString withPointRemoved(const QString& text, const QString& tag);

// Whether the user's text answers an answer of these points. It may hold no more points
// than the answer. One point must match; two may come in either order; of three the
// middle one must be the answer's middle one and the outer two may be swapped (an arc
// either way, an angle with its vertex in the middle). An answer of no points takes a
// text of none; one of four or more takes only the same points in the same order.
bool answerMatches(const QStringList& answer, const QString& user);

} // namespace tallowin
