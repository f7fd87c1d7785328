#pragma once

#include <concepts>
#include <ostream>
#include <string_view>

namespace named_rows {

// A table row whose name says what it tests.
template <class TableRow>
concept NamedRow = std::convertible_to<decltype(TableRow::name), std::string_view>;

// Table rows print as their names, so the test listing stays readable. A test brings it in with
// `using named_rows::operator<<;` in the namespace of its rows.
template <NamedRow TableRow>
std::ostream& operator<<(std::ostream& os, const TableRow& row) {
  return os << row.name;
}

}  // namespace named_rows
