#include "settings/unit_key.h"

#include <initializer_list>
#include <string_view>

namespace qx::settings {

namespace {

// Each text after its length, so that no other sequence of texts gives the same key.
std::string keyOf(std::initializer_list<std::string_view> fields) {
  std::size_t size = 0;
  for (std::string_view f : fields) size += f.size() + 8;
  std::string key;
  key.reserve(size);
  for (std::string_view f : fields) {
    key += std::to_string(f.size());
    key += ':';
    key += f;
  }
  return key;
}

}  // namespace

std::string unit_key(const engine::UserUnit& unit) { return keyOf({unit.name, unit.value}); }

std::string unit_key(const engine::UserRefUnit& record) {
  return keyOf({record.name, record.value, record.reference, record.op});
}

std::string unit_key(const RemovedUnit& removal) {
  const engine::UserRefUnit& u = removal.unit;
  return keyOf({removal.category, u.name, u.value, u.reference, u.op, removal.version});
}

}  // namespace qx::settings
