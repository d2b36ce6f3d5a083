/*
 * Holds the parsed options as fields, which declare binds and runProvisioningCommand reads, so
 * declaring and parsing must come before the run.
 */
#pragma once
// provisioning activate: activates one provisioning group for a number of minutes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/provisioning/AbstractDoProvisioningCommand.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::provisioning {

class ActivateProvisioningCommand : public AbstractDoProvisioningCommand {
 public:
  static constexpr std::string_view NAME = "activate";
  static constexpr std::string_view DESCRIPTION = "Activates a provisioning group.";

  ActivateProvisioningCommand() : AbstractDoProvisioningCommand(Change::Activation) {}
  void declare(parser::CommandOptions& options) override;

 protected:
  ProvisioningStatusRef runProvisioningCommand() override;

  // Empty until the option is parsed.
  std::optional<norix::marshalling::Uuid> groupUuid_;
  // Stays in force when --minutes is absent, so it must agree with the default named in that
  // option's help text.
  std::int32_t durationInMinutes_ = 60;
  std::optional<std::string> reason_;
};

}  // namespace orvane::cli::provisioning
