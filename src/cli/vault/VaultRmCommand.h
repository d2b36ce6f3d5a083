#pragma once
// vault rm: removes a record from the chosen vault.
#include <optional>
#include <string>
#include <string_view>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultRmCommand : public AbstractVaultCommand {
 public:
  static constexpr std::string_view NAME = "rm";
  static constexpr std::string_view DESCRIPTION = "Removes a record from a vault.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<Uuid> recordUuid_;
};

}  // namespace orvane::cli::vault
