#include "converter/text_fitting.h"

namespace qx::converter {

void fitTextField(platform::TextField& field, int largest, int smallest, int limit, bool wrap) {
  // A format over an empty text would become the field's default format instead.
  if (field.length() == 0) return;
  int size = largest;
  field.setTextFormat(platform::TextFormat::ofSize(size));
  // A long one-line text is measured only as far as the limit: a pasted million digits
  // must not be laid out whole at every step.
  auto tooLarge = [&] { return wrap ? field.tallerThan(limit) : field.widerThan(limit); };
  while (tooLarge() && size > smallest) {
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
  if (!field.widerThan(roomW)) return;
  // Past the smallest size, in whole steps: a smaller line first, then the lines wrapped. Each
  // test measures no more of the text than it needs to decide: a pasted million characters
  // costs here what its first few lines cost.
  const double reached = field.styleAt(0).size;
  for (double size = reached; size >= floor; size -= 1) {
    field.setTextFormat(platform::TextFormat::ofSize(size));
    field.setWordWrap(false);
    if (!field.widerThan(roomW)) return;
    field.setWordWrap(true);
    if (!field.tallerThan(roomH)) return;
  }
  // Whole at no size: the one line of the steps above, whose caret the field keeps in view.
  field.setTextFormat(platform::TextFormat::ofSize(reached));
  field.setWordWrap(false);
}

}  // namespace qx::converter
