#include "window/failure.h"

namespace {

// The caption the user sees beside a value box, then its name.
std::string Describe(Control control) {
  const std::string name = ControlName(control);
  for (const Row row : kRows) {
    if (ValueBox(row) == control) {
      return std::string(Caption(row)) + " (" + name + ")";
    }
  }
  return name;
}

}  // namespace

FailureKind KindOf(ComponentError error) {
  switch (error) {
    case ComponentError::NotANumber:
      return FailureKind::NotANumber;
    case ComponentError::OutOfRange:
      return FailureKind::OutOfRange;
    case ComponentError::InvalidArgument:
      return FailureKind::InvalidArgument;
  }
  return FailureKind::InvalidArgument;
}

std::string FailureMessage(const Failure& failure) {
  const std::string where = Describe(failure.control);
  switch (failure.kind) {
    case FailureKind::NotANumber:
      return "The text in " + where + " is not a number.";
    case FailureKind::OutOfRange:
      return "The number in " + where + " is out of range: it must lie from -32768 to 32767.";
    case FailureKind::InvalidArgument:
      return "The number in " + where +
             " is an invalid argument: a colour component cannot be negative.";
    case FailureKind::ControlOperationFailed:
      return "A control operation failed on " + where + ".";
  }
  return "An unknown failure stopped the program.";
}
