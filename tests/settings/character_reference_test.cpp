// Character references in a stored document: those that name no character XML can hold read
// as one U+FFFD each, and what is written back is valid UTF-8 holding only characters XML 1.0
// allows, so that a restart reads the very same state and text.
#include <gtest/gtest.h>

#include <cstdint>

#include "harness/strict_utf8.h"
#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/document_writer.h"
#include "settings/merge.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

using qx::test::xmlChar;

std::size_t count(std::string_view s, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = s.find(part); at != std::string_view::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

struct RefCase {
  const char* name;
  const char* reference;  // as it stands in the document
  const char* reads;      // the text it gives, between "a" and "b"
};

void PrintTo(const RefCase& c, std::ostream* os) { *os << c.name; }

class CharacterReference : public ::testing::TestWithParam<RefCase> {
 protected:
  // A stored document with the reference in a unit's name and in the language's text.
  std::string document() const {
    const std::string ref = GetParam().reference;
    return rootWith("<prefs><language>a" + ref + "b</language></prefs>"
                    "<UserUnit_length><unit UnitName=\"a" + ref + "b\" UnitValue=\"1\"/></UserUnit_length>");
  }
  SettingsState read(const std::string& text, const SettingsDocument& defaults) {
    SettingsState s;
    auto doc = parse_document(text, log);
    EXPECT_TRUE(doc);
    if (doc) merge_config(s, *doc, defaults, log);
    return s;
  }
  platform::Log log{false};
};

TEST_P(CharacterReference, ReadsOnceAsItsCharacterOrOneReplacementAndWritesBackTheSame) {
  const SettingsDocument none;
  const SettingsState first = read(document(), none);
  const std::string expected = std::string("a") + GetParam().reads + "b";
  EXPECT_EQ(first.language, expected);
  ASSERT_EQ(first.converter.list_key_user[0].size(), 1u);
  EXPECT_EQ(first.converter.list_key_user[0][0].name, expected);

  const std::string written = write_document(first);
  auto chars = qx::test::decodeUtf8(written);
  ASSERT_TRUE(chars) << "the document written is no valid UTF-8";
  for (std::uint32_t c : *chars) EXPECT_TRUE(xmlChar(c)) << std::hex << "U+" << c;
  EXPECT_EQ(count(written, kFffd), 2 * count(GetParam().reads, kFffd));

  // The next start, and the one after it: the same state and the same text.
  const SettingsState second = read(written, none);
  EXPECT_EQ(second, first);
  EXPECT_EQ(write_document(second), written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterReference,
    ::testing::Values(RefCase{"BeyondUnicode", "&#1333333;", "\xEF\xBF\xBD"},
                      RefCase{"JustBeyondUnicode", "&#x110000;", "\xEF\xBF\xBD"},
                      RefCase{"FarBeyondUnicode", "&#x7FFFFFFF;", "\xEF\xBF\xBD"},
                      RefCase{"HighSurrogate", "&#xD800;", "\xEF\xBF\xBD"},
                      RefCase{"LowSurrogate", "&#xDFFF;", "\xEF\xBF\xBD"},
                      RefCase{"ControlCharacter", "&#x18;", "\xEF\xBF\xBD"},
                      RefCase{"NonCharacterFFFE", "&#xFFFE;", "\xEF\xBF\xBD"},
                      RefCase{"NonCharacterFFFF", "&#65535;", "\xEF\xBF\xBD"},
                      RefCase{"CarriageReturn", "&#13;", "\r"},
                      RefCase{"Tab", "&#9;", "\t"},
                      RefCase{"LastCharacter", "&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
                      RefCase{"Emoji", "&#x1F600;", "\xF0\x9F\x98\x80"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DocumentWriter, TextThatNeverCameFromADocumentIsWrittenFitForOne) {
  // What a user could type or paste into a unit's name: a control character, stray bytes,
  // an encoded surrogate.
  SettingsState s;
  s.converter.list_key_user[0] = {{"a\x18" "b\xFF" "c\xED\xA0\x80" "d", "1\x01"}};
  s.language = "x\x7Fy\x0B";
  const std::string written = write_document(s);
  auto chars = qx::test::decodeUtf8(written);
  ASSERT_TRUE(chars);
  for (std::uint32_t c : *chars) EXPECT_TRUE(xmlChar(c)) << std::hex << "U+" << c;
  platform::Log log(false);
  auto back = parse_document(written, log);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->userUnits[0].size(), 1u);
  EXPECT_EQ(back->userUnits[0][0].name, "a\uFFFDb\uFFFDc\uFFFDd");
  EXPECT_EQ(back->userUnits[0][0].value, "1\uFFFD");
  EXPECT_EQ(back->pref("language"), "x\x7Fy\uFFFD");
}

}  // namespace
}  // namespace qx::settings::test
