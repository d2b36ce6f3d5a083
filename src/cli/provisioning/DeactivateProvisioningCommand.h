#pragma once
// provisioning deactivate: ends the activation of one provisioning group, or of all active ones.
#include <optional>

#include "cli/provisioning/AbstractDoProvisioningCommand.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::provisioning {

class DeactivateProvisioningCommand : public AbstractDoProvisioningCommand {
 public:
  DeactivateProvisioningCommand() : AbstractDoProvisioningCommand(true) {}
  void declare(CommandOptions& options) override;

 protected:
  ProvisioningStatusRef runProvisioningCommand() override;

  std::optional<norix::marshalling::Uuid> groupUuid_;
  bool deactivateAll_ = false;
};

}  // namespace orvane::cli::provisioning
