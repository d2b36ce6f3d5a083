#include "cli/query/QueryGroupsCommand.h"

namespace orvane::cli::query {

void QueryGroupsCommand::declare(CommandOptions& options) {
  AbstractQueryCommand::declare(options);
  options.flag("--own", own_, "Only query for the user's own groups.").once();
}

void QueryGroupsCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::query
