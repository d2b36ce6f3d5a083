#pragma once
// The kinds of authorizing group a group can have.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

#define ORVANE_CONSTANTS_AuthorizingGroupType(E) E(PROVISIONING) E(MEMBERSHIP) E(DELEGATION) E(AUDITING)
ORVANE_ENUM(AuthorizingGroupType, ORVANE_CONSTANTS_AuthorizingGroupType)

}  // namespace orvane::servicecontract::model::request
