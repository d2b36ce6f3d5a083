#pragma once
// Where a modification request stands.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

#define ORVANE_CONSTANTS_ModificationRequestStatus(E) E(REQUESTED) E(ALLOWED) E(DISALLOWED) E(CANCELLED)
ORVANE_ENUM(ModificationRequestStatus, ORVANE_CONSTANTS_ModificationRequestStatus)

}  // namespace orvane::servicecontract::model::request
