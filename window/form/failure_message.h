#pragma once

#include <QString>

struct Failure;

// One sentence in the user's language naming the kind and the box, for example "The text in
// 赤 (Text1) is not a number."; the caption and the control's name stand as the window shows them.
QString FailureMessage(const Failure& failure);
