#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

void AbstractVaultCommand::declare(CommandOptions& options) {
  AbstractOrvaneOutputCommand::declare(options);
  options.flag("--personal", personal_, "Use your personal vault. Can only be used when a user is authenticated.")
      .oneOf("vault")
      .once();
  options.flag("--client", client_, "Use the client's vault. Can only be used when a client is authenticated.")
      .oneOf("vault")
      .once();
  options.value("--group", group_, "Use the vault for the given group (UUID).").oneOf("vault").exactLength(36).once();
}

void AbstractVaultCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::vault
