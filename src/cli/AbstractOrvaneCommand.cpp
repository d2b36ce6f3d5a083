#include "cli/AbstractOrvaneCommand.h"

#include "cli/CLIEnvironment.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli {

void AbstractOrvaneCommand::declare(CommandOptions& options) {
  options.flag("--verbose", verbose_, "Enable verbose output").once();
}

void AbstractOrvaneCommand::run() {
  env().setVerbose(verbose_);
  doRun();
}

void AbstractOrvaneCommand::notAvailableYet() {
  throw norix::commons::RuntimeException(std::string("Not available yet"));
}

}  // namespace orvane::cli
