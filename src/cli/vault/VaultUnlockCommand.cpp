/*
 * Passes an optional client secret to the credential service to unlock the vaults.
 */
#include "cli/vault/VaultUnlockCommand.h"

#include "cli/auth/CredentialServiceImpl.h"

namespace orvane::cli::vault {

void VaultUnlockCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  options.value("--client-secret", clientSecret_, "The client secret as issued by Orvane, use '-' for a prompt.")
      .once();
}

// An unset option goes on as an empty optional, and '-' unchanged.
void VaultUnlockCommand::doRun() { credentials().unlockVault(clientSecret_); }

}  // namespace orvane::cli::vault
