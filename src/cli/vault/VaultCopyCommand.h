#pragma once
// vault cp: copies a record of the chosen vault to another vault.
#include <string_view>

#include "cli/vault/AbstractVaultTransferCommand.h"

namespace orvane::cli::vault {

class VaultCopyCommand : public AbstractVaultTransferCommand {
 public:
  static constexpr std::string_view NAME = "cp";
  static constexpr std::string_view DESCRIPTION = "Copies a record from one vault to another.";

  VaultCopyCommand()
      : AbstractVaultTransferCommand(
            servicecontract::model::vault::MoveVaultRecordAction::COPY,
            {"The record to copy (UUID).", "Copy the selected record to the targeted personal vault (UUID).",
             "Copy the selected record to the targeted group vault  (UUID)."}) {}
};

}  // namespace orvane::cli::vault
