// Letter case ignored the Unicode way: texts folded with the case folding of the text library,
// so "Äpfel" and "äpfel" are one text, and "STRASSE" and "straße" too.
#pragma once

#include <string>
#include <string_view>

namespace qx::converter {

// The UTF-8 text with its letter case folded; a byte that is no UTF-8 folds as U+FFFD. Folded
// texts in byte order are in the order of their code points.
std::string caseFolded(std::string_view utf8);

}  // namespace qx::converter
