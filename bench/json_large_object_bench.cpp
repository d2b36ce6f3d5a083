// Reading one record whose additional objects hold 10^4, 10^5 and 10^6 members (any linkable record carries that
// map, so any answer can): the time per member should stay flat as the object grows tenfold.
#include <cstdint>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/vault/VaultRecord.h"

namespace {

using namespace orvane::norix::marshalling;
using orvane::servicecontract::model::vault::VaultRecord;

// {"$type":"vault.VaultRecord","name":"large","additionalObjects":{"member0000000":"value 0",...}}
std::string largeRecordText(std::int64_t members) {
  std::string text = R"({"$type":"vault.VaultRecord","name":"large","additionalObjects":{)";
  char key[24];
  for (std::int64_t i = 0; i < members; ++i) {
    if (i) text += ',';
    std::snprintf(key, sizeof key, "%07lld", static_cast<long long>(i));
    text += "\"member";
    text += key;
    text += "\":\"value ";
    text += std::to_string(i);
    text += '"';
  }
  text += "}}";
  return text;
}

[[gnu::noinline]] Ref<VaultRecord> readLarge(const std::string& text) {
  return ObjectMapper::readValue<Ref<VaultRecord>>(text);
}

void BM_ReadRecordWithLargeObject(benchmark::State& state) {
  const std::string text = largeRecordText(state.range(0));
  for (auto _ : state) {
    auto record = readLarge(text);
    if (record->getAdditionalObjects()->size() != static_cast<std::size_t>(state.range(0)))
      state.SkipWithError("members lost");
    benchmark::DoNotOptimize(record.get());
  }
  state.counters["members"] = static_cast<double>(state.range(0));
  state.counters["text_bytes"] = static_cast<double>(text.size());
  // Seconds per member, shown in ns.
  state.counters["per_member"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadRecordWithLargeObject)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
