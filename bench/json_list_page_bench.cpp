// Reading a list page of 100 vault records, as the server answers a vault listing (links, permissions and the
// additional objects "audit", "vaultholder" and "passwordMetadata"), and writing it back.
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/LinkableWrapper.h"
#include "servicecontract/model/AuditInfo.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/vault/PasswordMetadata.h"
#include "servicecontract/model/vault/VaultRecord.h"

namespace {

using namespace orvane::norix::marshalling;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::LinkableWrapper;
using orvane::norix::restcontract::model::auth::Permission;
using orvane::norix::restcontract::model::auth::PermittedOperation;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::vault;

// Builds the page with the model classes and serialises it with ObjectMapper, so the input of the
// read benchmarks is text in this writer's own form. Nothing here depends on the clock or on
// chance: two calls fill the page with the same values, which keeps runs comparable.
std::string pageText() {
  LinkableWrapper<VaultRecord> page;
  for (int i = 0; i < 100; ++i) {
    auto r = std::make_shared<VaultRecord>();
    std::string n = std::to_string(i);
    // The link id and the path differ on purpose in the data: record 7 gets id 1007 and a path
    // ending in "/record/7".
    r->setLink(
        Link::self(1000 + i, Uri::parse("https://orvane.example.com/orvane/rest/v1/group/42/vault/record/" + n)));
    auto permission = std::make_shared<Permission>();
    permission->setFull("vault.VaultRecord:READ,UPDATE,DELETE:vault(42)");
    permission->setType("vault.VaultRecord");
    permission->setOperations(OrderedSet<PermittedOperation>{PermittedOperation::READ, PermittedOperation::UPDATE,
                                                             PermittedOperation::DELETE});
    permission->setInstances(std::vector<std::string>{"vault(42)"});
    r->getPermissions()->push_back(permission);
    // The fixed part ends with ten digits of the twelve-digit last group, so the index must supply
    // exactly two: 7 is padded to "07" and gives 708677289507. This holds for indexes up to 99; a
    // larger page would need a shorter prefix.
    r->setUuid("0f8fad5b-d9cb-469f-a165-7086772895" + std::string(n.size() < 2 ? "0" : "") + n);
    r->setName("Mail account number " + n);
    r->setColor(VaultRecordColor::RED);
    r->setUrl("https://mail.example.com/login?account=" + n);
    r->setUsername("user" + n + "@example.com");
    r->setTypes(OrderedSet<VaultSecretType>{VaultSecretType::PASSWORD, VaultSecretType::TOTP});
    r->setEndDate(parseDate("2027-06-30"));
    r->setWarningPeriod(VaultRecordWarningPeriod::TWO_WEEKS);
    auto audit = std::make_shared<AuditInfo>();
    audit->setCreatedAt(parseInstant("2026-01-05T09:30:00.250Z"));
    audit->setCreatedBy("admin");
    audit->setLastModifiedAt(parseInstant("2026-02-01T12:00:00Z"));
    audit->setLastModifiedBy("user" + n);
    auto holder = std::make_shared<group::GroupPrimer>();
    // The holder has the same values in all records but is a fresh object each time, so no two
    // records share a pointer.
    holder->setLink(Link::self(42, Uri::parse("https://orvane.example.com/orvane/rest/v1/group/42")));
    holder->setUuid("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    holder->setName("Mail administrators");
    auto metadata = std::make_shared<PasswordMetadata>();
    metadata->setStrength(87);
    metadata->setLength(20);
    // Each pointer is first converted to Ref<Record>, the common base, which lets one map hold
    // three different record types.
    r->getAdditionalObjects()->put("audit", AnyValue(Ref<Record>(audit)));
    r->getAdditionalObjects()->put("vaultholder", AnyValue(Ref<Record>(holder)));
    r->getAdditionalObjects()->put("passwordMetadata", AnyValue(Ref<Record>(metadata)));
    page.add(r);
  }
  return ObjectMapper::writeValueAsString(page);
}

// Out of line, so that a profiler can be told to count these alone (callgrind --toggle-collect='*readPage*').
[[gnu::noinline]] Ref<LinkableWrapper<VaultRecord>> readPage(const std::string& text) {
  return ObjectMapper::readValue<Ref<LinkableWrapper<VaultRecord>>>(text);
}
[[gnu::noinline]] std::string writePage(const LinkableWrapper<VaultRecord>& page) {
  return ObjectMapper::writeValueAsString(page);
}

// Times a full round trip. The text is built once before the loop, so the cost of making it stays
// out of the result, while destroying the page and the string falls inside each pass.
void BM_ReadAndWriteListPage(benchmark::State& state) {
  const std::string text = pageText();
  for (auto _ : state) {
    auto page = readPage(text);
    std::string written = writePage(*page);
    // Makes the buffer look used, so the compiler cannot drop the writing as dead work.
    benchmark::DoNotOptimize(written.data());
  }
  // Counts the input text once per pass, although a pass both reads and writes: 1,000 passes over
  // 200,000 bytes count as 200 million bytes, not 400 million.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["page_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadAndWriteListPage)->Unit(benchmark::kMicrosecond);

void BM_ReadListPage(benchmark::State& state) {
  const std::string text = pageText();
  // The page is a temporary that dies at the end of the statement, so the time includes freeing
  // its records.
  for (auto _ : state) benchmark::DoNotOptimize(readPage(text));
}
BENCHMARK(BM_ReadListPage)->Unit(benchmark::kMicrosecond);

void BM_WriteListPage(benchmark::State& state) {
  // Reading happens once, outside the timed loop. The page written is therefore one the reader
  // produced, as in the round trip, and not the one pageText assembled.
  const auto page = ObjectMapper::readValue<Ref<LinkableWrapper<VaultRecord>>>(pageText());
  for (auto _ : state) {
    std::string written = writePage(*page);
    benchmark::DoNotOptimize(written.data());
  }
}
BENCHMARK(BM_WriteListPage)->Unit(benchmark::kMicrosecond);

// The reader's document alone, without records.
void BM_ReadDocumentOnly(benchmark::State& state) {
  const std::string text = pageText();
  for (auto _ : state) {
    // The document is constructed anew in each pass; asking for the root's kind gives a small
    // result that ties the work to something observable.
    JsonDocument document(text);
    benchmark::DoNotOptimize(document.root().kind());
  }
}
BENCHMARK(BM_ReadDocumentOnly)->Unit(benchmark::kMicrosecond);

// For comparison: the general-purpose JSON tree of the same page.
void BM_ParseListPageOnly(benchmark::State& state) {
  const std::string text = pageText();
  for (auto _ : state) benchmark::DoNotOptimize(ObjectMapper::parse(text));
}
BENCHMARK(BM_ParseListPageOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
