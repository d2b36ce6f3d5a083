#pragma once
// provisioning rotatepassword: has the server rotate the signed-in account's rotating password.
#include <string_view>

#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli::provisioning {

class RotatePasswordCommand : public AbstractOrvaneOutputCommand {
 public:
  static constexpr std::string_view NAME = "rotatepassword";
  static constexpr std::string_view DESCRIPTION = "Rotates the rotating password of the authenticated account.";

 protected:
  void doRun() override;
};

}  // namespace orvane::cli::provisioning
