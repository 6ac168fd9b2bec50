// Speed of the conversion engine: whole conversions (parse, roundDecimal, number text) per
// second, and number text beside std::to_chars on the same values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "converter/engine/categories.h"
#include "converter/engine/conversion.h"
#include "converter/engine/number_parse.h"
#include "converter/engine/number_text.h"
#include "converter/engine/round_decimal.h"

namespace {

using qx::engine::ConverterChoice;
using qx::engine::Direction;

std::size_t cat(std::string_view key) { return *qx::engine::categoryIndex(key); }

// A choice and its typed text are stored as one ready-made item, so the timed loop only has to
// index the list.
struct Request {
  ConverterChoice choice;
  std::string text;
};

// A mix of what users type: small and large whole numbers, decimals, every rule.
std::vector<Request> requests() {
  const std::string texts[] = {"12", "1234", "3", "0.5", "25", "-25", "1.5E-7", "98.6",
                               "1000000", "0.001", "42.195", "7"};
  const ConverterChoice choices[] = {
      {cat("length"), 0, 7},       {cat("length"), 0, 1},      {cat("length"), 15, 0},
      {cat("mass"), 12, 11},       {cat("mass"), 7, 10},       {cat("volume"), 11, 28},
      {cat("temperature"), 0, 2},  {cat("fuel_economy"), 0, 1}, {cat("pressure"), 2, 16},
      {cat("energy"), 15, 12},     {cat("speed"), 1, 0, Direction::Reverse},
      {cat("angle"), 1, 5, Direction::Forward, 0, 3},
  };
  std::vector<Request> all;
  for (const auto& c : choices) {
    for (const auto& t : texts) all.push_back({c, t});
  }
  return all;
}

// The requests are built before the loop and so stay out of the timing. The index wraps at the
// list's size, which spreads the iterations over the whole mix.
void BM_Conversion(benchmark::State& state) {
  const auto all = requests();
  std::size_t i = 0;
  for (auto _ : state) {
    const Request& r = all[i++ % all.size()];
    auto result = qx::engine::convertText(r.choice, {}, r.text);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_Conversion);

void BM_RoundDecimalOnly(benchmark::State& state) {
  const double factors[] = {3.28083989501312, 0.001, 1.12, 0.1, 14.5833333333333, 0.0254};
  const double nums[] = {12, 1234, 3, 0.5, 25, 98.6};
  std::size_t i = 0;
  for (auto _ : state) {
    // The factor changes at each iteration and the number after every sixth, so 36 iterations
    // cover all 36 pairs: i = 8 takes factors[2] and nums[1], that is 1.12 and 1234.
    const double r = qx::engine::roundDecimal(factors[i % 6], nums[(i / 6) % 6]);
    ++i;
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_RoundDecimalOnly);

void BM_DecimalParse(benchmark::State& state) {
  const std::string texts[] = {"12", "39.37007874015744", "1.5E-7", "-0.25", "123456789"};
  std::size_t i = 0;
  for (auto _ : state) {
    const double v = qx::engine::parseDecimal(texts[i++ % 5]);
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DecimalParse);

// Values as conversions produce them: random finite doubles of moderate size.
std::vector<double> sampleValues() {
  std::vector<double> values;
  // A fixed seed gives each benchmark that calls this the same 4096 values, so their times can be
  // compared. It must not be zero, since the xorshift steps below would then yield zero forever.
  std::uint64_t x = 0x2545F4914F6CDD1DULL;
  while (values.size() < 4096) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // The mask keeps the random sign and the 52 fraction bits; the exponent field is then set to
    // 990 through 1079. With the bias of 1023, magnitudes run from 2^-33 to just under 2^57, about
    // 1.2E-10 to 1.4E17. Exponent fields 0 and 2047 cannot occur, so there is no zero, subnormal,
    // infinity or NaN.
    const double d = std::bit_cast<double>((x & 0x800FFFFFFFFFFFFFULL) |
                                           (std::uint64_t{990 + (x >> 52) % 90} << 52));
    values.push_back(d);
  }
  return values;
}

void BM_ToChars(benchmark::State& state) {
  const auto values = sampleValues();
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    // The mask wraps the index because the sample holds 4096 values, a power of two; size and mask
    // must change together.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, values[i++ & 4095]);
    benchmark::DoNotOptimize(r.ptr);
    // Makes the characters in buffer count as read; otherwise the compiler could drop the writes.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ToChars);

void BM_NumberTextBuffer(benchmark::State& state) {
  const auto values = sampleValues();
  std::size_t i = 0;
  char buffer[qx::engine::kNumberTextCapacity];
  for (auto _ : state) {
    const std::size_t n = qx::engine::writeNumberText(values[i++ & 4095], true, buffer);
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_NumberTextBuffer);

// Takes the same values and flag as BM_NumberTextBuffer, so the gap between the two is the price
// of returning a text object instead of filling a caller's buffer.
void BM_NumberTextString(benchmark::State& state) {
  const auto values = sampleValues();
  std::size_t i = 0;
  for (auto _ : state) {
    auto text = qx::engine::numberText(values[i++ & 4095], true);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_NumberTextString);

// Number text beside std::to_chars, measured in turns on one thread: each iteration times a
// pass over the values with each of the two, in alternating order, so that a change of the
// machine's load falls on both alike; the counter is the median of the passes' ratios.
void BM_NumberTextOverToChars(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto values = sampleValues();
  char buffer[qx::engine::kNumberTextCapacity + 32];
  std::size_t written = 0;
  const auto passToChars = [&] {
    const auto start = Clock::now();
    for (double v : values) {
      written += static_cast<std::size_t>(
          std::to_chars(buffer, buffer + sizeof buffer, v).ptr - buffer);
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  const auto passNumberText = [&] {
    const auto start = Clock::now();
    for (double v : values) {
      written += qx::engine::writeNumberText(v, true, buffer);
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::vector<double> ratios;
  bool toCharsFirst = true;
  for (auto _ : state) {
    double ours = 0, theirs = 0;
    if (toCharsFirst) {
      theirs = passToChars();
      ours = passNumberText();
    } else {
      ours = passNumberText();
      theirs = passToChars();
    }
    toCharsFirst = !toCharsFirst;
    ratios.push_back(ours / theirs);
  }
  benchmark::DoNotOptimize(written);
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio_median"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  state.counters["ratio_p90"] = ratios.empty() ? 0 : ratios[ratios.size() * 9 / 10];
}
BENCHMARK(BM_NumberTextOverToChars)->Iterations(2000);

void BM_HexText(benchmark::State& state) {
  const auto values = sampleValues();
  std::size_t i = 0;
  for (auto _ : state) {
    auto text = qx::engine::base_conversion(3, values[i++ & 4095]);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_HexText);

}  // namespace

BENCHMARK_MAIN();
