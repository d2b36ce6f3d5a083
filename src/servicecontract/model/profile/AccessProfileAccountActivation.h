#pragma once
// The activation state of an account in an access profile.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::profile {

#define ORVANE_CONSTANTS_AccessProfileAccountActivation(E) E(INACTIVE) E(ACTIVE) E(FORCE_INACTIVE) E(FORCE_ACTIVE)
ORVANE_ENUM(AccessProfileAccountActivation, ORVANE_CONSTANTS_AccessProfileAccountActivation)

}  // namespace orvane::servicecontract::model::profile
