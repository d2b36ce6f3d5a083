#pragma once
// Whether a membership update adds, changes or removes a member.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

#define ORVANE_CONSTANTS_UpdateGroupMembershipType(E) E(ADD) E(MODIFY) E(REMOVE)
ORVANE_ENUM(UpdateGroupMembershipType, ORVANE_CONSTANTS_UpdateGroupMembershipType)

}  // namespace orvane::servicecontract::model::request
