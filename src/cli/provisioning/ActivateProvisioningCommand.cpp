#include "cli/provisioning/ActivateProvisioningCommand.h"

namespace orvane::cli::provisioning {

void ActivateProvisioningCommand::declare(CommandOptions& options) {
  AbstractDoProvisioningCommand::declare(options);
  options.value("--group", groupUuid_, "The group to activate (UUID).").require().exactLength(36).once();
  options
      .value("--minutes", durationInMinutes_,
             "The length of time the group should be activated (in minutes). The default is 60 minutes (1 hour).")
      .range(1, 720)
      .once();
  options.value("--reason", reason_, "The reason to use for activation.").maxLength(255).once();
}

}  // namespace orvane::cli::provisioning
