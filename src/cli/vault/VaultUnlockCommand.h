#pragma once
// vault unlock: renews the vault session of the active session.
#include <optional>
#include <string>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli::vault {

class VaultUnlockCommand : public AbstractOrvaneCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<std::string> clientSecret_;
};

}  // namespace orvane::cli::vault
