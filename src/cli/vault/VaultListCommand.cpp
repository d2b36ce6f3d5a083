#include "cli/vault/VaultListCommand.h"

namespace orvane::cli::vault {

void VaultListCommand::perform(const Uri&) { notAvailableYet(); }

}  // namespace orvane::cli::vault
