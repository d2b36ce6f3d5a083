#pragma once
// Why a group audit is required: the group's classification, the audit period, or someone asked for one.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::audit {

#define ORVANE_CONSTANTS_AuditRequiredSourceType(E) E(CONFORM) E(PERIODIC) E(REQUESTED)
ORVANE_ENUM(AuditRequiredSourceType, ORVANE_CONSTANTS_AuditRequiredSourceType)

}  // namespace orvane::servicecontract::model::audit
