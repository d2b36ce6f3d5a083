#pragma once
// provisioning password: the rotating password of the signed-in account.
#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli::provisioning {

class ReadPasswordCommand : public AbstractOrvaneOutputCommand {
 protected:
  void doRun() override;
};

}  // namespace orvane::cli::provisioning
