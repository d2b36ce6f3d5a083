#pragma once
// Where an account stands towards a group it may join.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupRequestStatus(E) E(MEMBER) E(REQUEST_OPEN) E(AVAILABLE)
ORVANE_ENUM(GroupRequestStatus, ORVANE_CONSTANTS_GroupRequestStatus)

}  // namespace orvane::servicecontract::model::group
