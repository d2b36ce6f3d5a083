/*
 * Ends the vault session with one call to the credential service.
 */
#include "cli/vault/VaultLockCommand.h"

#include "cli/auth/CredentialServiceImpl.h"

namespace orvane::cli::vault {

void VaultLockCommand::doRun() { credentials().lockVault(); }

}  // namespace orvane::cli::vault
