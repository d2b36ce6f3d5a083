#pragma once
// vault import: creates one record per row of a CSV file in the chosen vault.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultImportCommand : public AbstractVaultCommand {
 public:
  static constexpr std::string_view NAME = "import";
  static constexpr std::string_view DESCRIPTION =
      "Imports all records from a CSV file into a vault. The CSV file must contain the following fields: "
      "name,color,url,username,password,totp,enddate,warningperiod,comment. See the manual for more information on "
      "the expected format.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<std::filesystem::path> file_;
};

}  // namespace orvane::cli::vault
