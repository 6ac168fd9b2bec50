// The user's own units, as the settings carry them and the conversion reads them.
#pragma once

#include <string>

namespace qx::engine {

// A unit added to a built-in category: one of it is value x the category's first unit.
// The value stays the text the user typed.
struct UserUnit {
  std::string name;
  std::string value;
  bool operator==(const UserUnit&) const = default;
};

// A unit of the user category. With "multiply" q of it is q x value reference units,
// with "divide" it is value / q reference units.
struct UserRefUnit {
  std::string name;
  std::string value;
  std::string reference;
  std::string op;  // "multiply" or "divide"
  bool operator==(const UserRefUnit&) const = default;
};

}  // namespace qx::engine
