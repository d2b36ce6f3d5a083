#pragma once
// provisioning activate: activates one provisioning group for a number of minutes.
#include <cstdint>
#include <optional>
#include <string>

#include "cli/provisioning/AbstractDoProvisioningCommand.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::provisioning {

class ActivateProvisioningCommand : public AbstractDoProvisioningCommand {
 public:
  ActivateProvisioningCommand() : AbstractDoProvisioningCommand(false) {}
  void declare(CommandOptions& options) override;

 protected:
  ProvisioningStatusRef runProvisioningCommand() override;

  std::optional<norix::marshalling::Uuid> groupUuid_;
  std::int32_t durationInMinutes_ = 60;
  std::optional<std::string> reason_;
};

}  // namespace orvane::cli::provisioning
