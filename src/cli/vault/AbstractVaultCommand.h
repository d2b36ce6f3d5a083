#pragma once
// The base of the vault commands that work on one vault: --personal, --client or --group chooses it (exactly
// one), doRun turns the choice into the vault's address and hands it to the command's perform.
#include <optional>
#include <string>

#include "cli/AbstractOrvaneOutputCommand.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::vault {

using norix::marshalling::Uri;
using norix::marshalling::Uuid;

class AbstractVaultCommand : public AbstractOrvaneOutputCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;
  // The command's own work on the chosen vault.
  virtual void perform(const Uri& vaultAddress) = 0;
  // Checks the session and the choice against it, then the chosen vault's address: the signed-in party's own
  // for --personal and --client, the group's "self" address for --group.
  Uri vaultAddress();

  bool personal_ = false;
  bool client_ = false;
  std::optional<Uuid> group_;
};

}  // namespace orvane::cli::vault
