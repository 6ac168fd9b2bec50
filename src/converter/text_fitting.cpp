#include "converter/text_fitting.h"

namespace qx::converter {

void fitTextField(platform::TextField& field, int largest, int smallest, int limit, bool wrap) {
  // A format over an empty text would become the field's default format instead.
  if (field.length() == 0) return;
  int size = largest;
  field.setTextFormat(platform::TextFormat::ofSize(size));
  auto extent = [&] { return wrap ? field.textHeight() : field.textWidth(); };
  while (extent() > limit && size > smallest) {
    size -= 2;
    field.setTextFormat(platform::TextFormat::ofSize(size));
    field.setWordWrap(wrap);
  }
}

void fitWhole(platform::TextField& field, int largest, int smallest, int limit, double floor) {
  if (field.length() == 0) return;
  field.setWordWrap(false);
  fitTextField(field, largest, smallest, limit, false);
  const double roomW = field.boxWidth() - 2 * platform::TextField::kGutter;
  const double roomH = field.boxHeight() - 2 * platform::TextField::kGutter;
  if (field.textWidth() <= roomW) return;
  // Past the smallest size, in whole steps: a smaller line first, then the lines wrapped.
  for (double size = field.styleAt(0).size; size >= floor; size -= 1) {
    field.setTextFormat(platform::TextFormat::ofSize(size));
    field.setWordWrap(false);
    if (field.textWidth() <= roomW) return;
    field.setWordWrap(true);
    if (field.textHeight() <= roomH) return;
  }
}

}  // namespace qx::converter
