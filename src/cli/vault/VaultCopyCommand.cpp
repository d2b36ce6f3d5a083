/*
 * Declares the options of the copy command and sends the transfer with the COPY action. The vault
 * choice comes from AbstractVaultCommand::declare, called directly, since the transfer base's
 * declare would register --record and the targets as well.
 */
#include "cli/vault/VaultCopyCommand.h"

#include "cli/rest/VaultRestClient.h"

namespace orvane::cli::vault {

void VaultCopyCommand::declare(CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to copy (UUID).").require().exactLength(36).once();
  options.value("--target-account", targetAccount_, "Copy the selected record to the targeted personal vault (UUID).")
      .oneOf("target")
      .exactLength(36)
      .once();
  options.value("--target-group", targetGroup_, "Copy the selected record to the targeted group vault  (UUID).")
      .oneOf("target")
      .exactLength(36)
      .once();
}

void VaultCopyCommand::perform(const Uri& vaultAddress) {
  // The record is set by now because --record is required.
  vaultClient().transferRecord(vaultAddress, *recordUuid_, servicecontract::model::vault::MoveVaultRecordAction::COPY,
                               targetAccount_, targetGroup_);
}

}  // namespace orvane::cli::vault
