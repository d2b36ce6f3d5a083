#pragma once
// The state of a lifecycle event.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::profile {

#define ORVANE_CONSTANTS_AccessProfileLifecycleEventStatus(E) E(PENDING) E(FIRED) E(FAILED) E(CANCELLED)
ORVANE_ENUM(AccessProfileLifecycleEventStatus, ORVANE_CONSTANTS_AccessProfileLifecycleEventStatus)

}  // namespace orvane::servicecontract::model::profile
