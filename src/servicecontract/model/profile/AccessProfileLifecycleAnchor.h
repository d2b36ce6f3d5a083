#pragma once
// The moment of an account in an access profile from which a lifecycle action is timed.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::profile {

#define ORVANE_CONSTANTS_AccessProfileLifecycleAnchor(E) E(ADD) E(ACTIVATE) E(DEACTIVATE) E(REMOVE)
ORVANE_ENUM(AccessProfileLifecycleAnchor, ORVANE_CONSTANTS_AccessProfileLifecycleAnchor)

}  // namespace orvane::servicecontract::model::profile
