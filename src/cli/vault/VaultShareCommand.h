#pragma once
// vault share: shares a record of the chosen vault with another vault.
#include <optional>
#include <string>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultShareCommand : public AbstractVaultCommand {
 public:
  void declare(CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<Uuid> recordUuid_;
  std::optional<Uuid> targetAccount_;
  std::optional<Uuid> targetGroup_;
};

}  // namespace orvane::cli::vault
