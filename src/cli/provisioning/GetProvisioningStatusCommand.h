#pragma once
// provisioning status: the provisioning groups of the signed-in account with their state.
#include <optional>
#include <string>
#include <string_view>

#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli::provisioning {

class GetProvisioningStatusCommand : public AbstractOrvaneOutputCommand {
 public:
  static constexpr std::string_view NAME = "status";
  static constexpr std::string_view DESCRIPTION = "Reads the current provisioning status.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<std::string> filter_;
};

}  // namespace orvane::cli::provisioning
