#pragma once

#include "colour/colour_types.h"
#include "window/handlers/controls.h"

enum class FailureKind { NotANumber, OutOfRange, InvalidArgument, ControlOperationFailed };

// Why a handler stopped, and the control it stopped at.
struct Failure {
  FailureKind kind;
  Control control;

  bool operator==(const Failure&) const = default;
};

// The failure kind of a conversion error.
FailureKind KindOf(ComponentError error);
