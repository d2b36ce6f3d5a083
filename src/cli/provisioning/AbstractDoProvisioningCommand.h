#pragma once
// The base of activate and deactivate: read the status, change it, send it back, and fail when the answer
// reports systems that could not follow.
#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli::provisioning {

class AbstractDoProvisioningCommand : public AbstractOrvaneOutputCommand {
 protected:
  void doRun() override;
  virtual bool isDeactivation() const = 0;
};

}  // namespace orvane::cli::provisioning
