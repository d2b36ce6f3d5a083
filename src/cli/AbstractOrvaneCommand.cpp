/*
 * Binds the --verbose flag to the field that run hands to the environment before calling doRun.
 */
#include "cli/AbstractOrvaneCommand.h"

#include "cli/CLIEnvironment.h"

namespace orvane::cli {

void AbstractOrvaneCommand::declare(parser::CommandOptions& options) {
  options.flag("--verbose", verbose_, "Enable verbose output").once();
}

void AbstractOrvaneCommand::run() {
  env().setVerbose(verbose_);
  doRun();
}

}  // namespace orvane::cli
