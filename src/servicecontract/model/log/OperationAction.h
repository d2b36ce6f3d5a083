#pragma once
// What a line of an operation log records.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::log {

#define ORVANE_CONSTANTS_OperationAction(E) E(LOG) E(READ) E(WRITE) E(MODIFY)
ORVANE_ENUM(OperationAction, ORVANE_CONSTANTS_OperationAction)

}  // namespace orvane::servicecontract::model::log
