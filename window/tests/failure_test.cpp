#include "window/failure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Table rows print as their names, so the test listing stays readable.
template <class TableRow>
requires requires(TableRow row) {
  row.name;
}
std::ostream& operator<<(std::ostream& os, const TableRow& row) {
  return os << row.name;
}

struct Message {
  const char* name;
  Failure failure;
  std::string kindWords;
  std::string where;
};

class FailureMessageNames : public testing::TestWithParam<Message> {};

TEST_P(FailureMessageNames, TheKindAndTheControl) {
  const std::string message = FailureMessage(GetParam().failure);
  EXPECT_NE(message.find(GetParam().kindWords), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().where), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailureMessageNames,
    testing::Values(
        Message{
            "NotANumber", {FailureKind::NotANumber, Control::Text1}, "not a number", "赤 (Text1)"},
        Message{
            "OutOfRange", {FailureKind::OutOfRange, Control::Text2}, "out of range", "緑 (Text2)"},
        Message{"InvalidArgument",
                {FailureKind::InvalidArgument, Control::Text3},
                "invalid argument",
                "青 (Text3)"},
        Message{"ControlOperation",
                {FailureKind::ControlOperationFailed, Control::Picture1},
                "control operation failed",
                "Picture1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
