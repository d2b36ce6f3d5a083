#pragma once
// provisioning password: the rotating password of the signed-in account.
#include <string_view>

#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli::provisioning {

class ReadPasswordCommand : public AbstractOrvaneOutputCommand {
 public:
  static constexpr std::string_view NAME = "password";
  static constexpr std::string_view DESCRIPTION = "Reads the rotating password of the authenticated account.";

 protected:
  void doRun() override;
};

}  // namespace orvane::cli::provisioning
