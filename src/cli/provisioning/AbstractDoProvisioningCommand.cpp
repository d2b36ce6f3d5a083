/*
 * Runs a provisioning change and turns the failures reported in the server's answer into one
 * exception. doRun checks the login first, then calls the subclass's runProvisioningCommand, then
 * collects the errors from what it returned. The kind of change given at construction affects only
 * the wording here; the change itself is made by the subclass. Subclasses find the entries to
 * change with entriesOfGroup.
 */
#include "cli/provisioning/AbstractDoProvisioningCommand.h"

#include "cli/auth/CredentialServiceImpl.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::cli::provisioning {

using norix::commons::ServerText;
using norix::marshalling::Text;
using servicecontract::model::provisioning::GroupOnSystem;
using servicecontract::model::provisioning::ProvisioningStatus;

void AbstractDoProvisioningCommand::doRun() {
  credentials().assertUserAuthenticatedToOrvane();
  ProvisioningStatusRef answer = runProvisioningCommand();
  // Without an answer there is nothing to examine, and the command ends normally.
  if (!answer) return;
  if (auto errors = extractErrorsFromProvisioningStatus(*answer)) throw norix::commons::IllegalStateException(*errors);
}

Text AbstractDoProvisioningCommand::displayName(const GroupOnSystem* groupOnSystem) {
  if (!groupOnSystem) return std::nullopt;
  if (groupOnSystem->getDisplayName()) return groupOnSystem->getDisplayName();
  return groupOnSystem->getShortNameInSystem();
}

std::optional<std::string> AbstractDoProvisioningCommand::extractErrorsFromProvisioningStatus(
    const ProvisioningStatus& status) const {
  const char* verb = isDeactivation() ? "deactivated" : "activated";
  std::string lines;
  if (const auto& groups = status.getGroups()) {
    for (const auto& entry : *groups) {
      // An entry without a status report adds no line, so it counts as carried out.
      if (!entry || !entry->getStatusReport()) continue;
      for (const auto& failed : entry->getStatusReport()->getAllErrorStatus()) {
        if (!failed) continue;
        const auto& provisioningGroup = failed->getProvisioningGroup();
        // A failure that lacks its group, its place on a system or the system still gets a line;
        // the names then stay absent and are passed on as such.
        Text groupName;
        const GroupOnSystem* groupOnSystem = nullptr;
        if (provisioningGroup) {
          if (provisioningGroup->getGroup()) groupName = provisioningGroup->getGroup()->getName();
          groupOnSystem = provisioningGroup->getGroupOnSystem().get();
        }
        Text systemName;
        if (groupOnSystem && groupOnSystem->getSystem()) systemName = groupOnSystem->getSystem()->getName();
        // One line per group: the server's names join it escaped, so that none of them can break it.
        lines += "\nThe group " + ServerText(groupName) + " (" + ServerText(displayName(groupOnSystem)) + ") on " +
                 ServerText(systemName) + " could not be " + verb + ".";
      }
    }
  }
  // Having no line is the sign of success. Two failures give the opening sentence followed by two
  // lines, since each begins with its own line feed.
  if (lines.empty()) return std::nullopt;
  return std::string("Could not ") + (isDeactivation() ? "deactivate" : "activate") + " all groups." + lines;
}

std::vector<GroupProvisioningStatusRef> AbstractDoProvisioningCommand::entriesOfGroup(
    const ProvisioningStatus& status, const norix::marshalling::Uuid& group) {
  const std::string uuid = group.str();
  std::vector<GroupProvisioningStatusRef> entries;
  if (const auto& groups = status.getGroups())
    for (const auto& entry : *groups)
      if (entry && entry->getGroup() && entry->getGroup()->getUuid() == uuid) entries.push_back(entry);
  // Callers can therefore use front() without checking for an empty list.
  if (entries.empty()) throw norix::commons::IllegalArgumentException("Group with UUID " + uuid + " does not exist");
  return entries;
}

}  // namespace orvane::cli::provisioning
