#include "cli/provisioning/AbstractDoProvisioningCommand.h"

namespace orvane::cli::provisioning {

void AbstractDoProvisioningCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::provisioning
