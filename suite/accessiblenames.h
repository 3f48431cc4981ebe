// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for each control of a window: a short name from the window's
// table, and the control's tooltip as the description where the tip says more.

#include <span>

class QWidget;

namespace suite {

struct AccessibleNameRow {
    // The control's objectName; one ending in '_' stands for every element of that
    // control array ("symbol_" for symbol_0, symbol_1, ...).
    const char* control;
    // The name, marked with QT_TRANSLATE_NOOP in the window's context and translated in
    // it; an array's "%1" is the element's place, counted from 1.
    const char* name;
};

void setAccessibleNames(QWidget* window, const char* context, std::span<const AccessibleNameRow> rows);

// The tooltip as the description where it says more than the name, unless the control
// has a description of its own already.
void describeByToolTip(QWidget* control);

} // namespace suite
