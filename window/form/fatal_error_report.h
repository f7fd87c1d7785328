#pragma once

class QWidget;
struct Failure;

// Shows a modal critical message naming the failure, as plain text, and returns once the user
// dismisses it. Ending the program is the caller's part.
void FatalErrorReport(QWidget* window, const Failure& failure);
