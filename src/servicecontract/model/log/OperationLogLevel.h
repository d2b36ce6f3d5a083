#pragma once
// The level of a line of an operation log.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::log {

#define ORVANE_CONSTANTS_OperationLogLevel(E) E(ERROR) E(WARNING) E(INFO) E(DEBUG) E(TRACE)
ORVANE_ENUM(OperationLogLevel, ORVANE_CONSTANTS_OperationLogLevel)

}  // namespace orvane::servicecontract::model::log
