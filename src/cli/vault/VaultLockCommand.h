#pragma once
// vault lock: drops the vault session of the active session.
#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli::vault {

class VaultLockCommand : public AbstractOrvaneCommand {
 protected:
  void doRun() override;
};

}  // namespace orvane::cli::vault
