#include "converter/engine/rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qx::engine {

double roundHalfUp(double x) {
  // x - floor(x) is exact for every finite double, so the half test is exact too (adding
  // 0.5 first would round 0.49999999999999994 up).
  if (!std::isfinite(x)) return x;
  const double down = std::floor(x);
  const double r = (x - down >= 0.5) ? down + 1.0 : down;
  return (r == 0.0) ? std::copysign(0.0, x) : r;
}

namespace {

constexpr int kLowest = -330;
constexpr int kHighest = 330;

// Parsed from their decimal texts, so each entry is the correctly rounded power; products
// of tenths would drift.
std::array<double, kHighest - kLowest + 1> makePowers() {
  std::array<double, kHighest - kLowest + 1> powers{};
  for (int k = kLowest; k <= kHighest; ++k) {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "1e%d", k);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text, text + length, value);
    if (ec == std::errc::result_out_of_range) value = (k < 0) ? 0.0 : HUGE_VAL;
    powers[static_cast<std::size_t>(k - kLowest)] = value;
  }
  return powers;
}

}  // namespace

double pow10(int k) {
  static const auto powers = makePowers();
  if (k < kLowest) return 0.0;
  if (k > kHighest) return HUGE_VAL;
  return powers[static_cast<std::size_t>(k - kLowest)];
}

}  // namespace qx::engine
