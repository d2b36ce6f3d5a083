#pragma once
// vault mv: moves a record of the chosen vault to another vault.
#include "cli/vault/AbstractVaultTransferCommand.h"

namespace orvane::cli::vault {

class VaultMoveCommand : public AbstractVaultTransferCommand {
 public:
  VaultMoveCommand()
      : AbstractVaultTransferCommand(
            servicecontract::model::vault::MoveVaultRecordAction::MOVE,
            {"The record to move (UUID).", "Move the selected record to the targeted personal vault (UUID).",
             "Move the selected record to the targeted group vault (UUID)."}) {}
};

}  // namespace orvane::cli::vault
