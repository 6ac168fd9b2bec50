#include "converter/case_fold.h"

#include <glib.h>

#include <memory>

namespace qx::converter {

namespace {

struct GFree {
  void operator()(gchar* p) const { g_free(p); }
};
using GText = std::unique_ptr<gchar, GFree>;

}  // namespace

std::string caseFolded(std::string_view utf8) {
  const auto size = static_cast<gssize>(utf8.size());
  // The folding reads valid UTF-8 only; a text from a hand-edited file may be otherwise.
  if (!g_utf8_validate(utf8.data(), size, nullptr)) {
    const GText valid(g_utf8_make_valid(utf8.data(), size));
    return GText(g_utf8_casefold(valid.get(), -1)).get();
  }
  return GText(g_utf8_casefold(utf8.data(), size)).get();
}

}  // namespace qx::converter
