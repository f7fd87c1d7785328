#pragma once

class QLineEdit;

// Guards the boxes against two faults of Qt's line edit that cut short what a screen reader
// speaks of it. Its attribute runs end where they start, and Orca, building the spoken line from
// the runs, drops the last character ("FF800" for FF8000, nothing for "0"). A line edit never
// written sends a caret move "from nowhere" before its first focus, which Orca takes for the
// focus change, announcing nothing.
// Qt 6.4.2 and 6.8.2 have both, as AT-SPI reads them (QAccessibleLineEdit::attributes, and the
// caret event of QLineEdit's first focus); Orca 43 speaks them short. No upstream report or fix is
// known, so the guard is built on every Qt; it can go once Qt's line edit reports a run over its
// text and moves no caret before its first focus.

// Gives every line edit created from now on an attribute run over its whole text.
void InstallWholeAttributeRuns();
// Puts a box's caret where a first focus would leave it, so that focus moves no caret.
void SettleCaret(QLineEdit* box);
