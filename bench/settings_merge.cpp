// Speed of the start-up merge over a settings document that holds many removal records (as a
// hand-edited or long-used document may): the merge alone, and the read and merge a start does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/merge.h"

namespace {

std::string shippedDefault() {
  std::ifstream in(std::filesystem::path(QX_SOURCE_DIR) / "config" / "Quantorix.xml",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A stored document with `count` distinct removals, all made under the shipped version.
std::string documentWithRemovals(std::int64_t count) {
  std::string text = R"(<?xml version="1.0" encoding="utf-8"?><root><removed_units>)";
  for (std::int64_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += R"(<unit Category="length" UnitName="unit )" + n + R"(" UnitValue=")" + n +
            R"(" Version="7"/>)";
  }
  return text + "</removed_units></root>";
}

void BM_MergeRemovals(benchmark::State& state) {
  qx::platform::Log log(false);
  const auto shipped = qx::settings::parse_document(shippedDefault(), log);
  const std::string text = documentWithRemovals(state.range(0));
  const auto user = qx::settings::parse_document(text, log);
  if (!shipped || !user) {
    state.SkipWithError("documents did not read");
    return;
  }
  for (auto _ : state) {
    qx::settings::SettingsState merged;
    qx::settings::merge_config(merged, *user, *shipped, log);
    benchmark::DoNotOptimize(merged.converter.removed_shipped.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeRemovals)->Arg(20000)->Arg(80000)->Arg(160000)->Unit(benchmark::kMillisecond);

void BM_ReadAndMergeRemovals(benchmark::State& state) {
  qx::platform::Log log(false);
  const auto shipped = qx::settings::parse_document(shippedDefault(), log);
  const std::string text = documentWithRemovals(state.range(0));
  for (auto _ : state) {
    const auto user = qx::settings::parse_document(text, log);
    qx::settings::SettingsState merged;
    if (user && shipped) qx::settings::merge_config(merged, *user, *shipped, log);
    benchmark::DoNotOptimize(merged.converter.removed_shipped.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadAndMergeRemovals)->Arg(160000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
