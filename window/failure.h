#pragma once

#include <string>

#include "colour/colour_types.h"
#include "window/controls.h"

enum class FailureKind { NotANumber, OutOfRange, InvalidArgument, ControlOperationFailed };

// Why a handler stopped, and the control it stopped at.
struct Failure {
  FailureKind kind;
  Control control;

  bool operator==(const Failure&) const = default;
};

FailureKind KindOf(ComponentError error);

// One sentence for the user naming the kind, e.g. "The text in 赤 (Text1) is not a number."
std::string FailureMessage(const Failure& failure);
