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
  const auto& groups = status->getGroups();
  bool found = false;
  if (groups) {
    for (const auto& entry : *groups) {
      if (!entry) continue;
      // With --group only that group's activation ends, whatever else the server sent along.
      if (groupUuid_ && !(entry->getGroup() && entry->getGroup()->getUuid() == groupUuid_->str())) continue;
      found = true;
      const auto& end = entry->getProvisioningEndTime();
      if (end && !(*end < env().now())) entry->setProvisioningEndTime(env().now() - std::chrono::minutes(10));
    }
  }
  if (groupUuid_ && !found)
    throw norix::commons::IllegalArgumentException("Group with UUID " + groupUuid_->str() + " does not exist");
  return accountClient().updateProvisioningStatus(*status, std::nullopt);
}

}  // namespace orvane::cli::provisioning
