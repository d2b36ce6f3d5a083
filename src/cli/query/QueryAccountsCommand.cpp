#include "cli/query/QueryAccountsCommand.h"

namespace orvane::cli::query {

void QueryAccountsCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::query
