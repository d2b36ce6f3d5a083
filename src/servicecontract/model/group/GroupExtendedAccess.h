#pragma once
// How long a group's access may be extended beyond the usual.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupExtendedAccess(E) E(NOT_ALLOWED) E(ONE_WEEK) E(TWO_WEEKS) E(TWO_WEEKS_NO_CONFIRM)
ORVANE_ENUM(GroupExtendedAccess, ORVANE_CONSTANTS_GroupExtendedAccess)

}  // namespace orvane::servicecontract::model::group
