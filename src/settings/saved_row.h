// A saved row of the converter (InputIndex, OutputIndex, index_input, index_output) from its text.
#pragma once

#include <string_view>

namespace qx::settings {

// The text read by the decimal parse with the fraction dropped ("2.7" gives 2). No number,
// an empty text included, gives 0; a row is never negative, and values beyond the 32-bit
// range stop at its top, so the converter only has to clamp against its row count.
int parse_row(std::string_view text);

}  // namespace qx::settings
