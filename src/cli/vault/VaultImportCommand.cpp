#include "cli/vault/VaultImportCommand.h"

namespace orvane::cli::vault {

void VaultImportCommand::declare(CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--file", file_, "The CSV file to import.").require().existingReadableFile().once();
}

void VaultImportCommand::perform(const Uri&) { notAvailableYet(); }

}  // namespace orvane::cli::vault
