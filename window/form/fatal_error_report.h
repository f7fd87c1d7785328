#pragma once

class QWidget;
struct Failure;

// Shows a modal critical message naming the failure, as plain text; once the user dismisses it,
// asks the event loop to end the program with status 1.
void FatalErrorReport(QWidget* window, const Failure& failure);
