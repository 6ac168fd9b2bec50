/*
 * Computes a × b / c from operand texts, formats the result and turns typed commas into points.
 */
#include "shell/rule_of_three.h"

#include "converter/engine/number_parse.h"
#include "converter/engine/number_text.h"

namespace qx::shell {

double ruleOfThree(std::string_view a, std::string_view b, std::string_view c) {
  // "2", "3" and "4" give 6, then 1.5; a huge product can overflow to infinity even where the
  // quotient would fit.
  const double product = engine::parseDecimal(a) * engine::parseDecimal(b);
  return product / engine::parseDecimal(c);
}

std::string ruleOfThreeText(std::string_view a, std::string_view b, std::string_view c) {
  return engine::numberText(ruleOfThree(a, b, c));
}

std::string commasAsPoints(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch == ',') ch = '.';
  }
  return out;
}

}  // namespace qx::shell
