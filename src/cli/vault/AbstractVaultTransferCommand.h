#pragma once
// The base of vault mv, cp and share: one record of the chosen vault (--record) goes to another vault, a
// personal one (--target-account) or a group's (--target-group). The commands differ only in the action they
// ask of the server and in the wording of their help texts.
#include <optional>
#include <string>

#include "cli/vault/AbstractVaultCommand.h"
#include "servicecontract/model/vault/MoveVaultRecordAction.h"

namespace orvane::cli::vault {

class AbstractVaultTransferCommand : public AbstractVaultCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  // The help texts of --record, --target-account and --target-group.
  struct HelpTexts {
    std::string record;
    std::string targetAccount;
    std::string targetGroup;
  };

  AbstractVaultTransferCommand(servicecontract::model::vault::MoveVaultRecordAction action, HelpTexts help);

  // Asks the server to transfer the record; the answer is not used and nothing is printed.
  void perform(const Uri& vaultAddress) override;

  std::optional<Uuid> recordUuid_;
  std::optional<Uuid> targetAccount_;
  std::optional<Uuid> targetGroup_;

 private:
  servicecontract::model::vault::MoveVaultRecordAction action_;
  HelpTexts help_;
};

}  // namespace orvane::cli::vault
