#include "cli/provisioning/RotatePasswordCommand.h"

namespace orvane::cli::provisioning {

void RotatePasswordCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::provisioning
