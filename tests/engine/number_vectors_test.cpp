// Number text in four radixes and both parses against vectors written by the script
// engine (tools/units/make_number_vectors.js): random bit patterns, decimals of 1 to 17
// digits over the whole exponent range, the 1e-6 and 1e21 boundaries, subnormals, -0.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "converter/engine/number_parse.h"
#include "converter/engine/number_text.h"
#include "test_files.h"

namespace qx::engine {
namespace {

using testing::readTsv;

// The field holds the 64 bits of the double in hex, so the value arrives without any decimal
// rounding: 3ff0000000000000 is 1. NaN has many bit patterns, so one word stands for them all,
// here and in bitsOf.
double fromBits(const std::string& hex) {
  if (hex == "nan") return std::nan("");
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

std::string bitsOf(double d) {
  if (std::isnan(d)) return "nan";
  // Sixteen hex digits and the terminator. The zero padding matters because the result is compared
  // as text with the fixture.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(d)));
  return text;
}

// "{12}" in the fixture stands for a run of twelve zeros.
std::string unsqueeze(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '{') {
      const std::size_t close = s.find('}', i);
      out.append(std::stoul(s.substr(i + 1, close - i - 1)), '0');
      // Leaves i on the closing brace, and the loop's own step moves past it. "1{3}1" becomes
      // "10001".
      i = close;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Three bytes are enough because the code points come from escapes of four hex digits, at most
// FFFF. For A0 the two-byte branch gives C2 A0.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A JSON string literal as the script engine writes it, as UTF-8.
std::string jsonString(const std::string& s) {
  std::string out;
  // The bounds leave out the opening and closing quotes. Writing i + 1 < size, not i < size - 1,
  // keeps an empty string from wrapping the unsigned size.
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    const char e = s[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'u':
        appendUtf8(out, static_cast<char32_t>(std::stoul(s.substr(i + 1, 4), nullptr, 16)));
        // i stands on the u, so four more reach the last hex digit and the loop steps on from
        // there.
        i += 4;
        break;
      default: out += e; break;  // \" \\ \/
    }
  }
  return out;
}

std::string upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return s;
}

TEST(NumberVectors, TextInFourRadixes) {
  const auto rows = readTsv("tests/engine/fixtures/number_text_vectors.tsv");
  // readTsv returns no rows when the file cannot be opened, so without this floor the loop would
  // pass without checking anything.
  ASSERT_GT(rows.size(), 5000u);
  std::size_t failures = 0;
  for (const auto& f : rows) {
    ASSERT_EQ(f.size(), 5u);
    const double v = fromBits(f[0]);
    // The order follows base_conversion's index, decimal, binary, octal, hexadecimal, so that the
    // same counter picks the expected text and the base. The decimal column is used as it stands.
    const std::string expected[4] = {f[1], unsqueeze(f[2]), unsqueeze(f[3]), unsqueeze(f[4])};
    const int radixes[4] = {10, 2, 8, 16};
    EXPECT_EQ(numberText(v), expected[0]) << f[0];
    for (std::size_t base = 0; base < 4; ++base) {
      const std::string ours = base_conversion(base, v);
      if (ours != upper(expected[base])) {
        ADD_FAILURE() << f[0] << " radix " << radixes[base] << ": " << ours << " vs "
                      << expected[base];
        // Ends the test at the 21st mismatch, since one broken rule could otherwise report
        // thousands of rows.
        if (++failures > 20) return;
      }
    }
  }
}

TEST(NumberVectors, Parses) {
  const auto rows = readTsv("tests/engine/fixtures/parse_vectors.tsv");
  ASSERT_GT(rows.size(), 5000u);
  // Indexed by the radix itself, so 17 slots reach index 16 and the fixture may hold no larger
  // radix.
  std::size_t counts[17] = {};
  std::size_t failures = 0;
  for (const auto& f : rows) {
    ASSERT_EQ(f.size(), 3u);
    const int radix = std::stoi(f[0]);
    const std::string text = jsonString(f[1]);
    // Comparing bit patterns tells -0 from 0, shows an error in the last bit and lets NaN equal
    // NaN, which comparing doubles would not.
    const std::string ours = bitsOf(parseInRadix(text, radix));
    ++counts[radix];
    if (ours != f[2]) {
      ADD_FAILURE() << "radix " << radix << " " << f[1] << ": " << ours << " vs " << f[2];
      if (++failures > 20) return;
    }
  }
  // A floor for each radix, because the total alone could be met by rows of a single radix.
  EXPECT_GT(counts[10], 3000u);
  EXPECT_GT(counts[2], 1000u);
  EXPECT_GT(counts[8], 1000u);
  EXPECT_GT(counts[16], 1000u);
}

}  // namespace
}  // namespace qx::engine
