#pragma once
// query records: the vault records over all reachable vaults that match the search options.
#include <optional>
#include <string>

#include "cli/query/AbstractQueryCommand.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::cli::query {

class QueryVaultRecordsCommand : public AbstractQueryCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<servicecontract::model::vault::VaultSecretType> type_;
};

}  // namespace orvane::cli::query
