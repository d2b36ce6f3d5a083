#pragma once
// The state of a circuit breaker of the server.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_CircuitBreakerState(E) E(CLOSED) E(OPEN) E(HALF_OPEN) E(FORCED_OPEN)
ORVANE_ENUM(CircuitBreakerState, ORVANE_CONSTANTS_CircuitBreakerState)

}  // namespace orvane::servicecontract::model::provisioning
