#include "cli/query/QueryVaultRecordsCommand.h"

#include "cli/vault/AbstractVaultCommand.h"

namespace orvane::cli::query {

void QueryVaultRecordsCommand::declare(CommandOptions& options) {
  AbstractQueryCommand::declare(options);
  options.enumeration("--type", type_, vault::kVaultSecretTypes, "The type of secrets the records must have.").once();
}

void QueryVaultRecordsCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli::query
