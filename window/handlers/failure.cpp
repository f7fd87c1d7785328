#include "window/handlers/failure.h"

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
