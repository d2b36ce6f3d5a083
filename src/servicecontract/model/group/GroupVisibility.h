#pragma once
// Which groups a group query shows.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupVisibility(E) E(ALL) E(PUBLIC) E(PUBLIC_OR_MEMBER)
ORVANE_ENUM(GroupVisibility, ORVANE_CONSTANTS_GroupVisibility)

}  // namespace orvane::servicecontract::model::group
