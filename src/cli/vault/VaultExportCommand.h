#pragma once
// vault export: the chosen vault as CSV, to a file or to standard output.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultExportCommand : public AbstractVaultCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<std::filesystem::path> file_;
};

}  // namespace orvane::cli::vault
