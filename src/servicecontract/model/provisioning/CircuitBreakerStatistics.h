/*
 * Transports a breaker's counts and state as data; nothing here derives the state from the counts,
 * so both are just what was filled in.
 */
#pragma once
// The state and call counts of a circuit breaker as the server reports them.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/CircuitBreakerState.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Opt;

// Counts start at 0 and are 64 bits wide, so they can pass 2147483647. The state starts absent,
// which differs from CLOSED.
#define ORVANE_FIELDS_CircuitBreakerStatistics(F)                               \
  F(get, NumberOfFailedCalls, numberOfFailedCalls, 0, std::int64_t)             \
  F(get, NumberOfNotPermittedCalls, numberOfNotPermittedCalls, 0, std::int64_t) \
  F(get, NumberOfSuccessfulCalls, numberOfSuccessfulCalls, 0, std::int64_t)     \
  F(get, State, state, ORVANE_ABSENT, Opt<CircuitBreakerState>)

class CircuitBreakerStatistics : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(CircuitBreakerStatistics, norix::restcontract::NonLinkable, "provisioning.CircuitBreakerStatistics",
                ORVANE_FIELDS_CircuitBreakerStatistics)
};

}  // namespace orvane::servicecontract::model::provisioning
