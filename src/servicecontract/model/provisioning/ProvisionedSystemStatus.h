#pragma once
// Whether a provisioned system is written to, only read, or left alone.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_ProvisionedSystemStatus(E) E(ACTIVE) E(READ_ONLY) E(DISABLED)
ORVANE_ENUM(ProvisionedSystemStatus, ORVANE_CONSTANTS_ProvisionedSystemStatus)

}  // namespace orvane::servicecontract::model::provisioning
