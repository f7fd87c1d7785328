#pragma once

class QLineEdit;

// Guards the boxes against the two faults that cut short what Orca 43 speaks of a Qt 6.4 line
// edit: attribute runs that end where they start, and a first focus taken for a caret move.

// Gives every line edit created from now on an attribute run over its whole text.
void InstallWholeAttributeRuns();
// Puts a box's caret where a first focus would leave it, so that focus moves no caret.
void SettleCaret(QLineEdit* box);
