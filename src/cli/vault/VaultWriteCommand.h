#pragma once
// vault write: creates a record in the chosen vault, or updates one.
#include <optional>
#include <string>

#include "cli/vault/AbstractVaultCommand.h"
#include "servicecontract/model/vault/VaultRecordColor.h"
#include "servicecontract/model/vault/VaultRecordWarningPeriod.h"

namespace orvane::cli::vault {

class VaultWriteCommand : public AbstractVaultCommand {
 public:
  void declare(CommandOptions& options) override;

 protected:
  void perform(const Uri& vaultAddress) override;

  std::optional<Uuid> recordUuid_;
  std::optional<std::string> name_;
  std::optional<servicecontract::model::vault::VaultRecordColor> color_;
  std::optional<std::string> url_;
  std::optional<std::string> username_;
  std::optional<std::string> filename_;
  std::optional<std::string> password_;
  std::optional<std::string> totp_;
  std::optional<std::string> file_;
  std::optional<std::string> comment_;
  std::optional<norix::marshalling::LocalDate> endDate_;
  std::optional<servicecontract::model::vault::VaultRecordWarningPeriod> warningPeriod_;
};

}  // namespace orvane::cli::vault
