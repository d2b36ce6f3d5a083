#pragma once
// Where a group audit stands.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::audit {

#define ORVANE_CONSTANTS_GroupAuditStatus(E) E(NEW) E(DRAFT) E(UNDER_REVIEW) E(FINAL)
ORVANE_ENUM(GroupAuditStatus, ORVANE_CONSTANTS_GroupAuditStatus)

}  // namespace orvane::servicecontract::model::audit
