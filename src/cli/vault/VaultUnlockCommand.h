#pragma once
// vault unlock: renews the vault session of the active session.
#include <optional>
#include <string>
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli::vault {

class VaultUnlockCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view NAME = "unlock";
  static constexpr std::string_view DESCRIPTION = "Unlock the vaults.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<std::string> clientSecret_;
};

}  // namespace orvane::cli::vault
