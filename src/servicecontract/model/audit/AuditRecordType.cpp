/*
 * Answers which record kinds an audit record type requires or allows and whether it is for daily
 * use. The catalogue starts as compile-time bit masks, which the first look-up expands into sorted
 * kind sets kept for the run. The public functions at the end all read that table through
 * attributes(), with the type's numeric value as index.
 */
#include "servicecontract/model/audit/AuditRecordType.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "norix/commons/Exceptions.h"

namespace orvane::servicecontract::model::audit {

// Binary search relies on kinds_ being sorted, which of() and unite() both ensure.
bool RecordKindSet::contains(RecordKind kind) const { return std::binary_search(kinds_.begin(), kinds_.end(), kind); }

RecordKindSet RecordKindSet::of(std::initializer_list<RecordKind> kinds) {
  RecordKindSet set;
  set.kinds_.assign(kinds.begin(), kinds.end());
  std::sort(set.kinds_.begin(), set.kinds_.end());
  // After sorting, equal kinds are neighbours, so one pass finds a repeat.
  auto repeat = std::adjacent_find(set.kinds_.begin(), set.kinds_.end());
  if (repeat != set.kinds_.end())
    throw norix::commons::IllegalArgumentException("duplicate record kind: " + std::string(repeat->name));
  return set;
}

RecordKindSet RecordKindSet::unite(const RecordKindSet& a, const RecordKindSet& b) {
  RecordKindSet set;
  // Needs both inputs sorted and gives sorted output; a kind found in both appears once.
  std::set_union(a.kinds_.begin(), a.kinds_.end(), b.kinds_.begin(), b.kinds_.end(), std::back_inserter(set.kinds_));
  return set;
}

namespace {

// A context of a kind as bits: bit i stands for the i-th kind of ORVANE_AUDIT_RECORD_KINDS. A kind named twice in
// one context is an error of the list, found when this unit is compiled.
constexpr std::uint16_t kindMask(std::initializer_list<int> kinds) {
  // Sixteen bits hold kinds 0 to 15. Kinds 0 and 3 give 1 + 8 = 9.
  std::uint16_t mask = 0;
  for (int kind : kinds) {
    if (mask & (1u << kind)) throw "a record kind is named twice in one context";
    mask = static_cast<std::uint16_t>(mask | (1u << kind));
  }
  return mask;
}

struct KindEntry {
  bool daily;
  std::uint16_t optionalContext;
  std::uint16_t requiredContext;
};

// The catalogue as constant data, one entry per constant in declaration order. Inside this namespace the kinds'
// names are their bit numbers.
namespace bits {
#define ORVANE_AUDIT_KIND_BIT_(Name) Name,
enum : int { ORVANE_AUDIT_RECORD_KINDS(ORVANE_AUDIT_KIND_BIT_) };
#undef ORVANE_AUDIT_KIND_BIT_

#define ORVANE_AUDIT_KINDS_(...) kindMask({__VA_ARGS__})
// The kinds arrive in parentheses, which become the argument list of the macro placed before them:
// (A, B) turns into kindMask({A, B}).
#define ORVANE_AUDIT_ENTRY_(name, daily, optionalKinds, requiredKinds) \
  KindEntry{daily, ORVANE_AUDIT_KINDS_ optionalKinds, ORVANE_AUDIT_KINDS_ requiredKinds},
constexpr KindEntry kCatalogue[] = {ORVANE_CONSTANTS_AuditRecordType(ORVANE_AUDIT_ENTRY_)};
#undef ORVANE_AUDIT_ENTRY_
#undef ORVANE_AUDIT_KINDS_
}  // namespace bits

// Built from the same list as the bit numbers, so kKinds[i] is the kind of bit i.
constexpr RecordKind kKinds[] = {
#define ORVANE_AUDIT_KIND_(Name) RecordKinds::Name,
    ORVANE_AUDIT_RECORD_KINDS(ORVANE_AUDIT_KIND_)
#undef ORVANE_AUDIT_KIND_
};

// Reverses kindMask: mask 9 gives the set of kKinds[0] and kKinds[3].
RecordKindSet kindSet(std::uint16_t mask) {
  RecordKindSet set;
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    if (mask & (1u << i)) set = RecordKindSet::unite(set, RecordKindSet::of({kKinds[i]}));
  return set;
}

struct KindAttributes {
  bool daily;
  RecordKindSet optionalContext;
  RecordKindSet requiredContext;
  // Must stay declared after the two sets above, since members are initialised in declaration
  // order and this one is built from them.
  RecordKindSet context;

  explicit KindAttributes(const KindEntry& entry)
      : daily(entry.daily),
        optionalContext(kindSet(entry.optionalContext)),
        requiredContext(kindSet(entry.requiredContext)),
        context(RecordKindSet::unite(requiredContext, optionalContext)) {}
};

std::vector<KindAttributes> buildCatalogue() {
  std::vector<KindAttributes> table;
  table.reserve(std::size(bits::kCatalogue));
  for (const KindEntry& entry : bits::kCatalogue) table.emplace_back(entry);
  return table;
}

const KindAttributes& attributes(AuditRecordType type) {
  // Built once, and never changed afterwards, so the references handed out stay valid.
  static const std::vector<KindAttributes> catalogue = buildCatalogue();
  auto index = static_cast<std::size_t>(type);
  // Stops a value cast from outside the enumeration before it indexes the table.
  if (index >= catalogue.size()) throw norix::commons::IllegalArgumentException("not an audit record type");
  return catalogue[index];
}

}  // namespace

bool isDailyUse(AuditRecordType type) { return attributes(type).daily; }
const RecordKindSet& getRequiredContext(AuditRecordType type) { return attributes(type).requiredContext; }
const RecordKindSet& getOptionalContext(AuditRecordType type) { return attributes(type).optionalContext; }
const RecordKindSet& getContext(AuditRecordType type) { return attributes(type).context; }

// Builds a new list on each call, in the order of enumValues.
std::vector<AuditRecordType> getTypesNotForDailyUse() {
  std::vector<AuditRecordType> out;
  for (AuditRecordType type : norix::marshalling::enumValues<AuditRecordType>())
    if (!isDailyUse(type)) out.push_back(type);
  return out;
}

}  // namespace orvane::servicecontract::model::audit
