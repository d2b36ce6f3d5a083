#pragma once
// query records: the vault records over all reachable vaults that match the search options.
#include <optional>
#include <string>
#include <string_view>

#include "cli/query/AbstractQueryCommand.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::cli::query {

class QueryVaultRecordsCommand : public AbstractQueryCommand {
 public:
  static constexpr std::string_view NAME = "records";
  static constexpr std::string_view DESCRIPTION = "Query for vault records over all vaults.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<servicecontract::model::vault::VaultSecretType> type_;
};

}  // namespace orvane::cli::query
