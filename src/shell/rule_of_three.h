// The menu's rule of three: result = a × b / c from three operand texts, and its text.
#pragma once

#include <string>
#include <string_view>

namespace qx::shell {

// Each text read by the decimal parse; the product first, then the quotient, in double
// precision with no guard: unreadable operands give NaN, a zero divisor an infinity or NaN.
double ruleOfThree(std::string_view a, std::string_view b, std::string_view c);

// The result as the system writes numbers ("1.5", "1e+22", "NaN", "Infinity").
std::string ruleOfThreeText(std::string_view a, std::string_view b, std::string_view c);

// A decimal comma typed on a keyboard counts as a point: every "," becomes ".".
std::string commasAsPoints(std::string_view text);

}  // namespace qx::shell
