#include "cli/provisioning/DeactivateProvisioningCommand.h"

#include <chrono>

#include "cli/CLIEnvironment.h"
#include "cli/rest/AccountRestClient.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::provisioning {

void DeactivateProvisioningCommand::declare(parser::CommandOptions& options) {
  AbstractDoProvisioningCommand::declare(options);
  options.value("--group", groupUuid_, "The group to deactivate (UUID).")
      .oneOf("group(s) to deactivate")
      .exactLength(36)
      .once();
  options.flag("--all", deactivateAll_, "Deactivate all active groups.").oneOf("group(s) to deactivate").once();
}

ProvisioningStatusRef DeactivateProvisioningCommand::runProvisioningCommand() {
  // Without --group the server answers with every provisioning group of the account.
  ProvisioningStatusRef status = accountClient().getProvisioningStatus(std::nullopt, groupUuid_);
  // With --group every entry of that group, and only those, end, whatever else the server sent along.
  std::vector<GroupProvisioningStatusRef> entries;
  if (groupUuid_) {
    entries = entriesOfGroup(*status, *groupUuid_);
  } else if (const auto& groups = status->getGroups()) {
    for (const auto& entry : *groups)
      if (entry) entries.push_back(entry);
  }
  for (const auto& entry : entries) {
    const auto& end = entry->getProvisioningEndTime();
    if (end && !(*end < env().now())) entry->setProvisioningEndTime(env().now() - std::chrono::minutes(10));
  }
  return accountClient().updateProvisioningStatus(*status, std::nullopt);
}

}  // namespace orvane::cli::provisioning
