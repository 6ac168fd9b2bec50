// Reads an arbitrary settings document, merges it over a default document, writes the merged
// state and checks that the written document is valid UTF-8 holding only characters XML 1.0
// allows, and that the next start, merging it over the same default document, finds the very
// same state and writes the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/document_writer.h"
#include "settings/merge.h"

namespace {

using qx::settings::SettingsDocument;
using qx::settings::SettingsState;

// A default document in the shipped form, shortened to the parts the merge treats apart.
constexpr std::string_view kDefault = R"x(<?xml version="1.0" encoding="utf-8"?>
<root>
  <prefs>
    <version>7</version>
    <versionT>1.0.7</versionT>
    <firstStart>yes</firstStart>
    <language>UK</language>
    <current_tool>Converter</current_tool>
    <current_unit/>
    <index_input>0</index_input>
    <index_output>0</index_output>
  </prefs>
  <converter_index>
    <Unit Nom="length" InputIndex="0" OutputIndex="0"/>
    <Unit Nom="mass" InputIndex="2" OutputIndex="1"/>
    <Unit Nom="user" InputIndex="0" OutputIndex="0"/>
  </converter_index>
  <UserUnit_length>
    <unit UnitName="marathon" UnitValue="42195"/>
  </UserUnit_length>
  <UserUnit_user>
    <unit UnitName="kilotex [ktex]" UnitValue="1000" UnitReference="Tex [tex](weight of yarn in g per kilometer)" UnitOperator="multiply"/>
    <unit UnitName="Metric Count [Nm] (length in m per 1 g of mass)&quot;" UnitValue="1000" UnitReference="Tex [tex](weight of yarn in g per kilometer)" UnitOperator="divide"/>
    <unit UnitName="Count Denier [den]" UnitValue="0.1111111111111111" UnitReference="Tex [tex](weight of yarn in g per kilometer)" UnitOperator="multiply"/>
  </UserUnit_user>
</root>)x";

const SettingsDocument& defaults() {
  static const SettingsDocument doc = [] {
    qx::platform::Log log(false);
    auto d = qx::settings::parse_document(kDefault, log);
    if (!d) std::abort();
    return *d;
  }();
  return doc;
}

// Well-formed UTF-8 whose every character matches XML 1.0's Char production.
bool fitForXml(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    std::uint32_t c = len == 1 ? b : b & (0x7Fu >> len);
    for (std::size_t k = 1; k < len; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      c = (c << 6) | (n & 0x3Fu);
    }
    constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len]) return false;
    const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    if (!allowed) return false;
    i += len;
  }
  return true;
}

// What the shipped document brought is not written, so it does not count.
bool sameState(const SettingsState& a, const SettingsState& b) {
  SettingsState x = a, y = b;
  x.converter.shipped = y.converter.shipped = {};
  if (std::isnan(a.version) || std::isnan(b.version)) {
    if (std::isnan(a.version) != std::isnan(b.version)) return false;
    x.version = y.version = 0;
  }
  return x == y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qx::platform::Log log(false);
  std::string_view text(reinterpret_cast<const char*>(data), size);

  // As at start-up: a document that does not read leaves the defaults to stand in.
  SettingsState state;
  const auto user = qx::settings::parse_document(text, log);
  qx::settings::merge_config(state, user ? *user : defaults(), defaults(), log);
  for (const auto& row : state.converter.index_key_input) {
    if (row < 0) std::abort();
  }

  const std::string written = qx::settings::write_document(state);
  if (!fitForXml(written)) std::abort();
  auto back = qx::settings::parse_document(written, log);
  if (!back) std::abort();
  // The next start: the written document merged over the same shipped document.
  SettingsState again;
  qx::settings::merge_config(again, *back, defaults(), log);
  if (!sameState(state, again)) std::abort();
  if (qx::settings::write_document(again) != written) std::abort();
  return 0;
}
