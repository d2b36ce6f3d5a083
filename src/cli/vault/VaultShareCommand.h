#pragma once
// vault share: shares a record of the chosen vault with another vault.
#include "cli/vault/AbstractVaultTransferCommand.h"

namespace orvane::cli::vault {

class VaultShareCommand : public AbstractVaultTransferCommand {
 public:
  VaultShareCommand()
      : AbstractVaultTransferCommand(
            servicecontract::model::vault::MoveVaultRecordAction::SHARE,
            {"The record to share (UUID).", "Share the selected record with the targeted personal vault (UUID).",
             "Share the selected record with the targeted group vault  (UUID)."}) {}
};

}  // namespace orvane::cli::vault
