/*
 * Runs the shared search options plus an optional secret type through a vault record query and
 * prints the result.
 */
#include "cli/query/QueryVaultRecordsCommand.h"

#include "cli/print/VaultRecordPrinter.h"
#include "cli/rest/VaultRecordQuery.h"

namespace orvane::cli::query {

void QueryVaultRecordsCommand::declare(parser::CommandOptions& options) {
  AbstractQueryCommand::declare(options);
  options.enumeration("--type", type_, "The type of secrets the records must have.").once();
}

void QueryVaultRecordsCommand::doRun() {
  rest::VaultRecordQuery client;
  // Without --type, type_ is absent and sets no type condition.
  auto records = client.query(name_, uuid_, matches_, query_, type_);
  print(records, print::VaultRecordPrinter(true));
}

}  // namespace orvane::cli::query
