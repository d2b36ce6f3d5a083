/*
 * Builds a report entry by entry and answers questions about it. The short forms of change and
 * error end in the fullest form, which makes one detail and hands it to add; that finds or creates
 * the entry by name and puts the detail into its set. Errors take the same path but also set the
 * conclusion. The queries walk the entries from the front, skip null ones and treat an absent list
 * like an empty one.
 */
#include "servicecontract/model/request/ModificationRequestReport.h"

#include <memory>

namespace orvane::servicecontract::model::request {

namespace {

// Entries are found by exact name; an entry without a name matches none.
bool hasName(const Ref<ModificationRequestReportObjectChangeDetails>& entry, std::string_view name) {
  return entry && entry->getName() && *entry->getName() == name;
}

}  // namespace

// The reference is to the object that the list element points to, not to the element itself, so it
// stays valid when the list grows later.
ModificationRequestReportObjectChangeDetails& ModificationRequestReport::entryFor(const std::string& name) {
  auto& entries = getChangeDetails();
  if (!entries) entries.emplace();
  for (const auto& entry : *entries)
    if (hasName(entry, name)) return *entry;
  entries->push_back(std::make_shared<ModificationRequestReportObjectChangeDetails>(name));
  return *entries->back();
}

void ModificationRequestReport::add(const std::string& name, Ref<Details> detail) {
  auto& details = entryFor(name).getChangeDetails();
  if (!details) details.emplace();
  // Equality passes over descriptions, so a second detail that differs only in these is dropped
  // and the first one's descriptions stay.
  details->insert(std::move(detail));
}

void ModificationRequestReport::change(Change kind, const std::string& name) {
  change(kind, name, std::nullopt, std::nullopt, std::nullopt);
}

void ModificationRequestReport::change(Change kind, const std::string& name, Text objectName, Text subjectName) {
  change(kind, name, std::move(objectName), std::move(subjectName), std::nullopt);
}

void ModificationRequestReport::change(Change kind, const std::string& name, Text objectName, Text subjectName,
                                       Descriptions descriptions) {
  add(name, std::make_shared<Details>(kind, std::move(objectName), std::move(subjectName), std::move(descriptions)));
}

void ModificationRequestReport::error(Error kind, const std::string& name) {
  error(kind, name, std::nullopt, std::nullopt, std::nullopt);
}

void ModificationRequestReport::error(Error kind, const std::string& name, Text objectName, Text subjectName) {
  error(kind, name, std::move(objectName), std::move(subjectName), std::nullopt);
}

void ModificationRequestReport::error(Error kind, const std::string& name, Descriptions descriptions) {
  error(kind, name, std::nullopt, std::nullopt, std::move(descriptions));
}

void ModificationRequestReport::error(Error kind, const std::string& name, Text objectName, Text subjectName,
                                      Descriptions descriptions) {
  // The verdict turns even if the detail is then dropped as a repeat.
  setConclusion(ModificationRequestReportConclusion::CANNOT_BE_EXECUTED);
  add(name, std::make_shared<Details>(kind, std::move(objectName), std::move(subjectName), std::move(descriptions)));
}

void ModificationRequestReport::error(Error kind, const std::vector<std::string>& names) {
  // With the names A, B, A the first two calls create entries A and B; the third finds A again and
  // adds nothing, since an equal detail is there.
  for (const std::string& name : names) error(kind, name);
}

void ModificationRequestReport::error(Error kind, const std::vector<std::string>& names, Text objectName,
                                      Text subjectName) {
  // The texts are copied for each name, because moving them would leave nothing dependable for the
  // names after the first.
  for (const std::string& name : names) error(kind, name, objectName, subjectName);
}

// On a new report this leaves one entry without details, so hasNoChanges turns false while isOk
// stays true.
void ModificationRequestReport::emptyChange(const std::string& name) { entryFor(name); }

bool ModificationRequestReport::containsError(Error kind) const {
  if (!getChangeDetails()) return false;
  for (const auto& entry : *getChangeDetails())
    if (entry && entry->detailsHasError(kind)) return true;
  return false;
}

std::vector<std::string> ModificationRequestReport::getNamesForError(Error kind) const {
  std::vector<std::string> names;
  if (!getChangeDetails()) return names;
  for (const auto& entry : *getChangeDetails())
    if (entry && entry->getName() && entry->detailsHasError(kind)) names.push_back(*entry->getName());
  return names;
}

std::set<Opt<ModificationRequestReport::Change>> ModificationRequestReport::changesFor(std::string_view name) const {
  std::set<Opt<Change>> kinds;
  if (!getChangeDetails()) return kinds;
  for (const auto& entry : *getChangeDetails()) {
    // The walk goes on after a match, so entries that share the name are merged, whereas
    // getChangesForObject stops at the first.
    if (!hasName(entry, name) || !entry->getChangeDetails()) continue;
    for (const auto& detail : *entry->getChangeDetails())
      if (detail) kinds.insert(detail->getChange());
  }
  return kinds;
}

OrderedSet<Ref<ModificationRequestReport::Details>>* ModificationRequestReport::getChangesForObject(
    std::string_view name) {
  if (!getChangeDetails()) return nullptr;
  for (const auto& entry : *getChangeDetails()) {
    if (!hasName(entry, name)) continue;
    auto& details = entry->getChangeDetails();
    // Putting an empty set in place leaves null to mean that no entry has the name. An error
    // detail inserted through the returned pointer does not pass through error, so the conclusion
    // stays as it was.
    if (!details) details.emplace();
    return &*details;
  }
  return nullptr;
}

bool ModificationRequestReport::objectContainsChange(std::string_view name, Change kind) const {
  if (!getChangeDetails()) return false;
  for (const auto& entry : *getChangeDetails())
    if (hasName(entry, name) && entry->detailsHasChange(kind)) return true;
  return false;
}

bool ModificationRequestReport::objectContainsError(std::string_view name, Error kind) const {
  if (!getChangeDetails()) return false;
  for (const auto& entry : *getChangeDetails())
    if (hasName(entry, name) && entry->detailsHasError(kind)) return true;
  return false;
}

}  // namespace orvane::servicecontract::model::request
