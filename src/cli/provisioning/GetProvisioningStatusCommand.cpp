#include "cli/provisioning/GetProvisioningStatusCommand.h"

namespace orvane::cli::provisioning {

void GetProvisioningStatusCommand::declare(CommandOptions& options) {
  AbstractOrvaneOutputCommand::declare(options);
  options
      .value("--filter", filter_,
             "The group UUID or (part of) the group name to retrieve the status for. If not given, all groups are "
             "retrieved.")
      .once();
}

void GetProvisioningStatusCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::provisioning
