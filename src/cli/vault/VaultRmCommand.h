#pragma once
// vault rm: removes a record from the chosen vault.
#include <optional>
#include <string>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultRmCommand : public AbstractVaultCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<Uuid> recordUuid_;
};

}  // namespace orvane::cli::vault
