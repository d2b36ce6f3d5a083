#pragma once
// Whether a provisioned system's connection is tested when it is saved.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_ProvisionedSystemTestMode(E) E(DO_NOT_TEST) E(FORCE_TEST) E(AUTO)
ORVANE_ENUM(ProvisionedSystemTestMode, ORVANE_CONSTANTS_ProvisionedSystemTestMode)

}  // namespace orvane::servicecontract::model::provisioning
