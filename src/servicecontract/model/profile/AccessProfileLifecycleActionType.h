#pragma once
// The kind of a lifecycle action of an access profile.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::profile {

#define ORVANE_CONSTANTS_AccessProfileLifecycleActionType(E) E(MAIL)
ORVANE_ENUM(AccessProfileLifecycleActionType, ORVANE_CONSTANTS_AccessProfileLifecycleActionType)

}  // namespace orvane::servicecontract::model::profile
