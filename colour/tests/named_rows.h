#pragma once

#include <ostream>

namespace named_rows {

// Table rows print as their names, so the test listing stays readable. A test brings it in with
// `using named_rows::operator<<;` in the namespace of its rows.
template <class TableRow>
requires requires(TableRow row) {
  row.name;
}
std::ostream& operator<<(std::ostream& os, const TableRow& row) {
  return os << row.name;
}

}  // namespace named_rows
