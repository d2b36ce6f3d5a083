#include "cli/provisioning/ReadPasswordCommand.h"

namespace orvane::cli::provisioning {

void ReadPasswordCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::provisioning
