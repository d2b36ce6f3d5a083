#pragma once
// vault lock: drops the vault session of the active session.
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli::vault {

class VaultLockCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view NAME = "lock";
  static constexpr std::string_view DESCRIPTION = "Lock the vaults.";

 protected:
  void doRun() override;
};

}  // namespace orvane::cli::vault
