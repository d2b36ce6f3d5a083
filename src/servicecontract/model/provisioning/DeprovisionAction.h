#pragma once
// What happens to the accounts of a provisioned system whose active status changes.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_DeprovisionAction(E) E(NONE) E(DEPROVISION_ACCOUNTS) E(DESTROY_ACCOUNTS) E(DESTROY_ALL)
ORVANE_ENUM(DeprovisionAction, ORVANE_CONSTANTS_DeprovisionAction)

}  // namespace orvane::servicecontract::model::provisioning
