#include "cli/vault/VaultExportCommand.h"

namespace orvane::cli::vault {

void VaultExportCommand::declare(CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--file", file_, "Write the contents to the given file.").writableFile().once();
}

void VaultExportCommand::perform(const Uri&) { notAvailableYet(); }

}  // namespace orvane::cli::vault
