#pragma once
// The rule a provisioned system applies to the account provisioning of its groups on systems.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

// clang-format off
#define ORVANE_CONSTANTS_GroupOnSystemProvisioning(E)                 \
  E(ALWAYS_PROVISIONED) E(PROVISIONED_BY_DEFAULT_CAN_ONLY_BE_ENABLED) \
  E(NOT_PROVISIONED_BY_DEFAULT_CAN_ONLY_BE_ENABLED) E(PROVISIONED_BY_DEFAULT) E(NOT_PROVISIONED_BY_DEFAULT)
// clang-format on
ORVANE_ENUM(GroupOnSystemProvisioning, ORVANE_CONSTANTS_GroupOnSystemProvisioning)

}  // namespace orvane::servicecontract::model::provisioning
