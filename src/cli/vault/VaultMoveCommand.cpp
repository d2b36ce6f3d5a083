/*
 * Hands a record's UUID and the target's UUID to the vault client as one transfer with the MOVE
 * action.
 */
#include "cli/vault/VaultMoveCommand.h"

#include "cli/rest/VaultRestClient.h"

namespace orvane::cli::vault {

void VaultMoveCommand::declare(CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to move (UUID).").require().exactLength(36).once();
  // Both target options join the group "target" as alternatives; perform passes both fields on as
  // they stand, set or not.
  options.value("--target-account", targetAccount_, "Move the selected record to the targeted personal vault (UUID).")
      .oneOf("target")
      .exactLength(36)
      .once();
  options.value("--target-group", targetGroup_, "Move the selected record to the targeted group vault (UUID).")
      .oneOf("target")
      .exactLength(36)
      .once();
}

void VaultMoveCommand::perform(const Uri& vaultAddress) {
  // Dereferencing recordUuid_ relies on --record being declared as required.
  vaultClient().transferRecord(vaultAddress, *recordUuid_, servicecontract::model::vault::MoveVaultRecordAction::MOVE,
                               targetAccount_, targetGroup_);
}

}  // namespace orvane::cli::vault
