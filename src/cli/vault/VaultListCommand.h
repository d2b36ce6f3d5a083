#pragma once
// vault list: the records of the chosen vault.
#include <string_view>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultListCommand : public AbstractVaultCommand {
 public:
  static constexpr std::string_view NAME = "list";
  static constexpr std::string_view DESCRIPTION = "Lists the records in a vault.";

 protected:
  void perform(const Uri& vaultAddress) override;
};

}  // namespace orvane::cli::vault
