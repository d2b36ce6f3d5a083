#pragma once
// vault share: shares a record of the chosen vault with another vault.
#include <string_view>

#include "cli/vault/AbstractVaultTransferCommand.h"

namespace orvane::cli::vault {

class VaultShareCommand : public AbstractVaultTransferCommand {
 public:
  static constexpr std::string_view NAME = "share";
  static constexpr std::string_view DESCRIPTION = "Shares a record from one vault with another.";

  VaultShareCommand()
      : AbstractVaultTransferCommand(
            servicecontract::model::vault::MoveVaultRecordAction::SHARE,
            {"The record to share (UUID).", "Share the selected record with the targeted personal vault (UUID).",
             "Share the selected record with the targeted group vault  (UUID)."}) {}
};

}  // namespace orvane::cli::vault
