// Repair of text that claims to be UTF-8: a hand-edited settings file or element data file
// may hold stray bytes.
#pragma once

#include <string>
#include <string_view>

namespace qx::utils {

// The text with every byte that does not belong to a well-formed UTF-8 sequence (also
// overlong forms, surrogates and code points above U+10FFFF) replaced by U+FFFD, and a
// leading byte-order mark dropped. Valid text comes back unchanged.
std::string repair_utf8(std::string_view text);

}  // namespace qx::utils
