/*
 * Hands a record and a target account or group to the vault client as one transfer with the SHARE
 * action.
 */
#include "cli/vault/VaultShareCommand.h"

#include "cli/rest/VaultRestClient.h"

namespace orvane::cli::vault {

void VaultShareCommand::declare(CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to share (UUID).").require().exactLength(36).once();
  options.value("--target-account", targetAccount_, "Share the selected record with the targeted personal vault (UUID).")
      .oneOf("target")
      .exactLength(36)
      .once();
  options.value("--target-group", targetGroup_, "Share the selected record with the targeted group vault  (UUID).")
      .oneOf("target")
      .exactLength(36)
      .once();
}

void VaultShareCommand::perform(const Uri& vaultAddress) {
  // recordUuid_ is dereferenced without a check because declare makes --record required; the
  // targets stay optional and go along as given, unset ones included.
  vaultClient().transferRecord(vaultAddress, *recordUuid_, servicecontract::model::vault::MoveVaultRecordAction::SHARE,
                               targetAccount_, targetGroup_);
}

}  // namespace orvane::cli::vault
