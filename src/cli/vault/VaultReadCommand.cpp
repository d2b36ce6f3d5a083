#include "cli/vault/VaultReadCommand.h"

namespace orvane::cli::vault {

void VaultReadCommand::declare(CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to read (UUID).").oneOf("query").exactLength(36).once();
  options.value("--query", query_, "A query for the record to read.").oneOf("query").once();
  options.enumeration("--type", type_, "The type of secret to display.").once();
}

void VaultReadCommand::perform(const Uri&) { notAvailableYet(); }

}  // namespace orvane::cli::vault
