#pragma once
// query accounts: the accounts that match the search options.
#include "cli/query/AbstractQueryCommand.h"

namespace orvane::cli::query {

class QueryAccountsCommand : public AbstractQueryCommand {
 protected:
  void doRun() override;
};

}  // namespace orvane::cli::query
