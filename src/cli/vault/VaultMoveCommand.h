#pragma once
// vault mv: moves a record of the chosen vault to another vault.
#include <string_view>

#include "cli/vault/AbstractVaultTransferCommand.h"

namespace orvane::cli::vault {

class VaultMoveCommand : public AbstractVaultTransferCommand {
 public:
  static constexpr std::string_view NAME = "mv";
  static constexpr std::string_view DESCRIPTION = "Moves a record from one vault to another.";

  VaultMoveCommand()
      : AbstractVaultTransferCommand(
            servicecontract::model::vault::MoveVaultRecordAction::MOVE,
            {"The record to move (UUID).", "Move the selected record to the targeted personal vault (UUID).",
             "Move the selected record to the targeted group vault (UUID)."}) {}
};

}  // namespace orvane::cli::vault
