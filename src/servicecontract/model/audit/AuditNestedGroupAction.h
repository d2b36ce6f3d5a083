#pragma once
// The decision a reviewer takes on one nested group in a group audit.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::audit {

#define ORVANE_CONSTANTS_AuditNestedGroupAction(E) E(INCLUDE) E(EXCLUDE) E(MISMATCH)
ORVANE_ENUM(AuditNestedGroupAction, ORVANE_CONSTANTS_AuditNestedGroupAction)

}  // namespace orvane::servicecontract::model::audit
