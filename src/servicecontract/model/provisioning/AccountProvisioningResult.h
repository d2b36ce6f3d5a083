#pragma once
// The outcome of provisioning an account for one provisioned group or on one system.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_AccountProvisioningResult(E) E(OK) E(CONFIGURATION_REQUIRED) E(ERROR)
ORVANE_ENUM(AccountProvisioningResult, ORVANE_CONSTANTS_AccountProvisioningResult)

}  // namespace orvane::servicecontract::model::provisioning
