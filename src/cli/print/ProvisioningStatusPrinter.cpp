/*
 * Shows the provisioning state of each group as a row or a section, with the status texts worked
 * out from two end times and the current moment. toElements drops null entries, so the other
 * methods dereference their entry without a check. values and sectionDetails call now() once and
 * pass that moment on, so the texts of one row or section cannot disagree because time moved
 * between them. An entry's group and folder may each be null and are tested before use.
 */
#include "cli/print/ProvisioningStatusPrinter.h"

#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/group/GroupFolder.h"
#include "servicecontract/model/request/AuthorizingGroupType.h"

namespace orvane::cli::print {

using servicecontract::model::provisioning::GroupProvisioningStatus;
using servicecontract::model::request::AuthorizingGroupType;

std::vector<std::string> ProvisioningStatusPrinter::headers(const ProvisioningStatusRef&) const {
  return {"uuid", "name", "status", "reason", "authorization", "folder"};
}

std::vector<GroupProvisioningStatusRef> ProvisioningStatusPrinter::toElements(
    const ProvisioningStatusRef& status) const {
  std::vector<GroupProvisioningStatusRef> elements;
  // A missing status or group list counts as an empty one.
  if (!status || !status->getGroups()) return elements;
  for (const auto& entry : *status->getGroups())
    if (entry) elements.push_back(entry);  // a null entry of the answer has nothing to show
  return elements;
}

// Also false when the entry has no group or the group has no type set. authorization therefore
// tests the group itself first, to tell a missing group from one that needs no authorization.
bool ProvisioningStatusPrinter::hasProvisioningAuth(const GroupProvisioningStatus& entry) {
  const auto& group = entry.getGroup();
  if (!group || !group->getAuthorizingGroupTypes()) return false;
  return group->getAuthorizingGroupTypes()->contains(AuthorizingGroupType::PROVISIONING);
}

Text ProvisioningStatusPrinter::status(const GroupProvisioningStatus& entry, Instant now) {
  const auto& end = entry.getProvisioningEndTime();
  if (!end) return std::nullopt;
  // An end time equal to now still counts as active, as in formatFuture, so "active until" and the
  // "Provisioning end time" line appear together.
  if (*end < now) return std::string("inactive");
  return "active until " + *format(end);
}

Text ProvisioningStatusPrinter::authorization(const GroupProvisioningStatus& entry, Instant now) {
  if (!entry.getGroup()) return std::nullopt;
  if (!hasProvisioningAuth(entry)) return std::string("not required");
  const auto& permissionEnd = entry.getProvisioningPermissionEndTime();
  // The permission must end strictly after now: at 12:00 an end of 12:00 gives "required", one of
  // 12:01 "granted until".
  if (permissionEnd && *permissionEnd > now) return "granted until " + *format(permissionEnd);
  return std::string("required");
}

Text ProvisioningStatusPrinter::getStatus(const GroupProvisioningStatus& entry) const { return status(entry, now()); }

Text ProvisioningStatusPrinter::getAuthorizationStatus(const GroupProvisioningStatus& entry) const {
  return authorization(entry, now());
}

Cells ProvisioningStatusPrinter::values(const GroupProvisioningStatusRef& entry) const {
  const Instant at = now();
  const auto& group = entry->getGroup();
  const auto& folder = entry->getFolder();
  // Stays absent without a group, which csv writes as null, whereas a missing folder or folder
  // name becomes an empty text.
  Text reason;
  if (group) reason = group->isRecordTrail() ? "required" : "not required";
  return {group ? group->getUuid() : Text(),
          group ? group->getName() : Text(),
          status(*entry, at),
          reason,
          authorization(*entry, at),
          folder ? folder->getName().value_or("") : std::string()};
}

Text ProvisioningStatusPrinter::sectionHeader(const GroupProvisioningStatusRef& entry) const {
  const auto& group = entry->getGroup();
  return group ? group->getName() : Text();
}

std::vector<OutputLine> ProvisioningStatusPrinter::sectionDetails(const GroupProvisioningStatusRef& entry) const {
  const Instant at = now();
  const auto& group = entry->getGroup();
  const auto& folder = entry->getFolder();
  // An end time in the past makes its line absent and so drops it. The authorization end time also
  // needs a group with the PROVISIONING type.
  return {
      {"UUID", group ? group->getUuid() : Text()},
      {"Name", group ? group->getName() : Text()},
      {"Folder", folder ? folder->getName() : Text()},
      {"Visible on dashboard", textOf(entry->isVisibleOnDashboard())},
      {"Status", status(*entry, at)},
      {"Authorization status", authorization(*entry, at)},
      {"Record trail", group ? textOf(group->isRecordTrail()) : Text()},
      {"Provisioning end time", formatFuture(entry->getProvisioningEndTime(), at)},
      {"Authorization end time",
       hasProvisioningAuth(*entry) ? formatFuture(entry->getProvisioningPermissionEndTime(), at) : Text()},
  };
}

}  // namespace orvane::cli::print
