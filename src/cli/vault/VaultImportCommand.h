#pragma once
// vault import: creates one record per row of a CSV file in the chosen vault.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultImportCommand : public AbstractVaultCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<std::filesystem::path> file_;
};

}  // namespace orvane::cli::vault
