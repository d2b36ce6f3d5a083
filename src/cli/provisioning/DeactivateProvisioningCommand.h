#pragma once
// provisioning deactivate: ends the activation of one provisioning group, or of all active ones.
#include <optional>
#include <string_view>

#include "cli/provisioning/AbstractDoProvisioningCommand.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::provisioning {

class DeactivateProvisioningCommand : public AbstractDoProvisioningCommand {
 public:
  static constexpr std::string_view NAME = "deactivate";
  static constexpr std::string_view DESCRIPTION = "Deactivates a provisioning group.";

  DeactivateProvisioningCommand() : AbstractDoProvisioningCommand(Change::Deactivation) {}
  void declare(parser::CommandOptions& options) override;

 protected:
  ProvisioningStatusRef runProvisioningCommand() override;

  std::optional<norix::marshalling::Uuid> groupUuid_;
  bool deactivateAll_ = false;
};

}  // namespace orvane::cli::provisioning
