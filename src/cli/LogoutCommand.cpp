#include "cli/LogoutCommand.h"

#include "cli/auth/CredentialServiceImpl.h"
#include "norix/commons/Exceptions.h"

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
    credentials().logout(std::nullopt);
    return;
  }
  std::optional<std::int32_t> index = index_;
  if (!index) {
    if (auto active = credentials().getActiveCredential()) index = active->getIndex();
  }
  if (!index) throw norix::commons::IllegalArgumentException(std::string("No active session to logout."));
  credentials().logout(index);
}

}  // namespace orvane::cli
