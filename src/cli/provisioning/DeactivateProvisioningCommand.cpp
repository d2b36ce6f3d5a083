#include "cli/provisioning/DeactivateProvisioningCommand.h"

namespace orvane::cli::provisioning {

void DeactivateProvisioningCommand::declare(CommandOptions& options) {
  AbstractDoProvisioningCommand::declare(options);
  options.value("--group", groupUuid_, "The group to deactivate (UUID).")
      .oneOf("group(s) to deactivate")
      .exactLength(36)
      .once();
  options.flag("--all", deactivateAll_, "Deactivate all active groups.").oneOf("group(s) to deactivate").once();
}

}  // namespace orvane::cli::provisioning
