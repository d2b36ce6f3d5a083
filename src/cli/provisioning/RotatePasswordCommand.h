#pragma once
// provisioning rotatepassword: has the server rotate the signed-in account's rotating password.
#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli::provisioning {

class RotatePasswordCommand : public AbstractOrvaneOutputCommand {
 protected:
  void doRun() override;
};

}  // namespace orvane::cli::provisioning
