#pragma once
// What happens to the accounts of a group that is nested in another.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

#define ORVANE_CONSTANTS_GroupNestAccountAction(E) E(REMOVE) E(CONVERT) E(RETAIN)
ORVANE_ENUM(GroupNestAccountAction, ORVANE_CONSTANTS_GroupNestAccountAction)

}  // namespace orvane::servicecontract::model::request
