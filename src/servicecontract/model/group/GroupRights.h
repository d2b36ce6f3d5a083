#pragma once
// The rights of a member in a group.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupRights(E) E(MANAGER) E(NORMAL)
ORVANE_ENUM(GroupRights, ORVANE_CONSTANTS_GroupRights)

}  // namespace orvane::servicecontract::model::group
