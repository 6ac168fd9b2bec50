#include "settings/shipped_mends.h"

#include <algorithm>
#include <string>

namespace qx::settings {

namespace {

struct Mended {
  engine::UserRefUnit old;
  engine::UserRefUnit mended;
};

const std::string kTex = "Tex [tex](weight of yarn in g per kilometer)";

const Mended kMendedShipped[] = {
    // A denier is grams per 9,000 m, a ninth of a tex; it was shipped as nine tex.
    {{"Count Denier [den]", "9", kTex, "multiply"},
     {"Count Denier [den]", "0.1111111111111111", kTex, "multiply"}},
};

}  // namespace

std::vector<engine::UserRefUnit> mend_shipped_records(
    const std::vector<engine::UserRefUnit>& stored,
    const std::vector<engine::UserRefUnit>& shipped) {
  std::vector<engine::UserRefUnit> records = stored;
  for (const Mended& m : kMendedShipped) {
    if (std::find(shipped.begin(), shipped.end(), m.mended) == shipped.end()) continue;
    std::replace(records.begin(), records.end(), m.old, m.mended);
  }
  return records;
}

}  // namespace qx::settings
