#pragma once

#include <utility>
#include <variant>

// A value, or the error that stopped it from being made; C++20 has no std::expected yet.
template <class T, class E>
class Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : state_(std::in_place_index<1>, error) {}

  bool ok() const { return state_.index() == 0; }
  // Only when ok().
  const T& value() const { return std::get<0>(state_); }
  // Only when !ok().
  E error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};
