#pragma once
// vault read: one record of the chosen vault, or one of its secrets.
#include <optional>
#include <string>
#include <string_view>

#include "cli/vault/AbstractVaultCommand.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::cli::vault {

class VaultReadCommand : public AbstractVaultCommand {
 public:
  static constexpr std::string_view NAME = "read";
  static constexpr std::string_view DESCRIPTION = "Reads a record in a vault.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<Uuid> recordUuid_;
  std::optional<std::string> query_;
  std::optional<servicecontract::model::vault::VaultSecretType> type_;
};

}  // namespace orvane::cli::vault
