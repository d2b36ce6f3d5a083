/*
 * Turns the options into one of three credential service calls; --all wins over --index.
 */
#include "cli/LogoutCommand.h"

#include "cli/auth/CredentialServiceImpl.h"

namespace orvane::cli {

void LogoutCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  options
      .value("--index", index_,
             "The index of the session to logout. When not specified, the last used session will be logged out.")
      .once();
  options.flag("--all", all_, "Logout all active sessions.");
}

void LogoutCommand::doRun() {
  if (all_) {
    // An empty index asks for all sessions, so index_ is passed on below only when set.
    credentials().logout(std::nullopt);
    return;
  }
  if (index_)
    credentials().logout(index_);
  else
    credentials().logoutActive();
}

}  // namespace orvane::cli
