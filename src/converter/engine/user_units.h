// The user's own units, as the settings carry them and the conversion reads them.
#pragma once

#include <string>
#include <string_view>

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
  // The operator's text as the settings carry it, kept as read: two records whose texts
  // differ stay two.
  std::string op;  // "multiply" or "divide"
  bool operator==(const UserRefUnit&) const = default;
};

// What a unit of the user category does with its value, inside the program.
enum class UnitOperator { Multiply, Divide };

// The operator's text in a record and in the settings document.
constexpr std::string_view operatorText(UnitOperator op) {
  return op == UnitOperator::Multiply ? "multiply" : "divide";
}

// How a record's operator text is read: "multiply" multiplies, any other text divides.
inline UnitOperator operatorOf(const UserRefUnit& unit) {
  return unit.op == operatorText(UnitOperator::Multiply) ? UnitOperator::Multiply
                                                         : UnitOperator::Divide;
}

}  // namespace qx::engine
