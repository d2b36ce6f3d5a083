#pragma once
// The audit state of a group.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupAuditingStatus(E) E(AUDITED) E(UNAUDITED) E(OVERDUE)
ORVANE_ENUM(GroupAuditingStatus, ORVANE_CONSTANTS_GroupAuditingStatus)

}  // namespace orvane::servicecontract::model::group
