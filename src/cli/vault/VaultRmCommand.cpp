/*
 * Removes one record, named by its UUID, from the chosen vault with one client call.
 */
#include "cli/vault/VaultRmCommand.h"

#include "cli/rest/VaultRestClient.h"

namespace orvane::cli::vault {

void VaultRmCommand::declare(parser::CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to remove (UUID).").require().exactLength(36).once();
}

// The dereference relies on --record being required.
void VaultRmCommand::perform(const Uri& vaultAddress) { vaultClient().removeRecord(vaultAddress, *recordUuid_); }

}  // namespace orvane::cli::vault
