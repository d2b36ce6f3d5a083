#pragma once
// vault export: the chosen vault as CSV, to a file or to standard output.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::vault {

class VaultExportCommand : public AbstractVaultCommand {
 public:
  static constexpr std::string_view NAME = "export";
  static constexpr std::string_view DESCRIPTION =
      "Exports all records from a vault into a CSV file. The CSV file will contain the following fields: "
      "name,color,url,username,password,totp,enddate,warningperiod,comment.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<std::filesystem::path> file_;
};

}  // namespace orvane::cli::vault
