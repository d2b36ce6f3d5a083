#pragma once
// Who receives a mail to a group.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupMailRecipient(E) E(MANAGERS) E(ALL_MEMBERS)
ORVANE_ENUM(GroupMailRecipient, ORVANE_CONSTANTS_GroupMailRecipient)

}  // namespace orvane::servicecontract::model::group
