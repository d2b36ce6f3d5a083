#pragma once
// vault mv: moves a record of the chosen vault to another vault.
#include <optional>
#include <string>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultMoveCommand : public AbstractVaultCommand {
 public:
  void declare(CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<Uuid> recordUuid_;
  std::optional<Uuid> targetAccount_;
  std::optional<Uuid> targetGroup_;
};

}  // namespace orvane::cli::vault
