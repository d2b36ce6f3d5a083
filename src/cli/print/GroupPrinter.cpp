/*
 * Turns the groups of a query answer into table rows or labelled sections. toElements drops null
 * entries first, so values, sectionHeader and sectionDetails dereference their group without a
 * check. The other objects a group refers to may be null, and each is tested before its name is
 * read; a missing one gives an absent text, which leaves its line out of the detail form.
 */
#include "cli/print/GroupPrinter.h"

namespace orvane::cli::print {

using servicecontract::model::group::Group;
using servicecontract::model::group::GroupPrimer;

std::vector<std::string> GroupPrinter::headers(const GroupList&) const { return {"uuid", "name"}; }

std::vector<GroupRef> GroupPrinter::toElements(const GroupList& groups) const {
  std::vector<GroupRef> elements;
  for (const GroupRef& group : groups)
    if (group) elements.push_back(group);  // a null entry of the answer has nothing to show
  return elements;
}

Cells GroupPrinter::values(const GroupRef& group) const { return {group->getUuid(), group->getName()}; }

Text GroupPrinter::sectionHeader(const GroupRef& group) const { return group->getName(); }

Text GroupPrinter::toName(const std::shared_ptr<GroupPrimer>& group) {
  if (!group) return std::nullopt;
  return group->getName();
}

// Absent without an audit configuration, but an empty text when the configuration holds no months:
// the detail form leaves the line out in the first case and prints the label with nothing behind
// it in the second.
Text GroupPrinter::auditMonths(const Group& group) {
  const auto& config = group.getAuditConfig();
  if (!config) return std::nullopt;
  std::string text;
  if (const auto& months = config->getMonths()) {
    for (const auto& month : *months) {
      // The separator goes in front of every month but the first, so no comma trails.
      if (!text.empty()) text += ", ";
      text += norix::marshalling::monthName(month);
    }
  }
  return text;
}

std::vector<OutputLine> GroupPrinter::sectionDetails(const GroupRef& group) const {
  const auto& unit = group->getOrganizationalUnit();
  const auto& classification = group->getClassification();
  // The order here is the display order. The longest label, "Authorizing group for provisioning",
  // has 34 characters and sets the width even when its value is absent, so with the column spacing
  // values start after 37.
  return {
      {"UUID", group->getUuid()},
      {"Name", group->getName()},
      {"Description", group->getDescription()},
      {"Organizational unit", unit ? unit->getName() : Text()},
      {"Classification", classification ? classification->getName() : Text()},
      {"Application administration", textOf(group->isApplicationAdministration())},
      {"Access profile administration", textOf(group->isProfileAdministration())},
      {"Orvane administrators", textOf(group->isAdmin())},
      {"Authorizing group for provisioning", toName(group->getAuthorizingGroupProvisioning())},
      {"Authorizing group for membership", toName(group->getAuthorizingGroupMembership())},
      {"Authorizing group for delegation", toName(group->getAuthorizingGroupDelegation())},
      {"Authorizing group for auditing", toName(group->getAuthorizingGroupAuditing())},
      {"Nested under", toName(group->getNestedUnder())},
      {"Audit months", auditMonths(*group)},
      {"Private", textOf(group->isPrivateGroup())},
      {"Hide audit trail", textOf(group->isHideAuditTrail())},
      {"Vault requires activation", textOf(group->isVaultRequiresActivation())},
      {"Rotating password required", textOf(group->isRotatingPasswordRequired())},
      {"Extended access", textOf(group->getExtendedAccess())},
      {"Record trail", textOf(group->isRecordTrail())},
      {"Vault recovery", textOf(group->getVaultRecovery())},
  };
}

}  // namespace orvane::cli::print
