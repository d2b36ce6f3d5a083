#pragma once
// query accounts: the accounts that match the search options.
#include <string_view>

#include "cli/query/AbstractQueryCommand.h"

namespace orvane::cli::query {

class QueryAccountsCommand : public AbstractQueryCommand {
 public:
  static constexpr std::string_view NAME = "accounts";
  static constexpr std::string_view DESCRIPTION = "Query for accounts.";

 protected:
  void doRun() override;
};

}  // namespace orvane::cli::query
