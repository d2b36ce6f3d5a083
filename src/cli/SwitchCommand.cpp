/*
 * Hands the required index to switchTo(), which throws IllegalArgumentException for an unknown
 * session and otherwise changes the active one in memory; terminate() stores the choice.
 */
#include "cli/SwitchCommand.h"

#include "cli/auth/CredentialServiceImpl.h"

namespace orvane::cli {

void SwitchCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  options.value("--index", index_, "The index of the session to active. Use 'status' to list the available sessions.")
      .require()
      .once();
}

void SwitchCommand::doRun() { credentials().switchTo(index_); }

}  // namespace orvane::cli
