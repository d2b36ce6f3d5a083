#pragma once
// vault list: the records of the chosen vault.
#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultListCommand : public AbstractVaultCommand {
 protected:
  void perform(const Uri& vaultAddress) override;
};

}  // namespace orvane::cli::vault
