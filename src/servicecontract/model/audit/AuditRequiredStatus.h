#pragma once
// The state of a required group audit against its due date: none due, due later (or right now), or overdue.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::audit {

#define ORVANE_CONSTANTS_AuditRequiredStatus(E) E(NONE) E(PENDING) E(OVERDUE)
ORVANE_ENUM(AuditRequiredStatus, ORVANE_CONSTANTS_AuditRequiredStatus)

}  // namespace orvane::servicecontract::model::audit
