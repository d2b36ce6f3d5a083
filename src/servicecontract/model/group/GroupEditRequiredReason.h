#pragma once
// Why a group must be edited: it has a single manager, or it fails one criterion of its classification (each
// CRITERIA_UNSATISFIED_ constant names the classification member it fails).
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupEditRequiredReason(E)      \
  E(ONE_MANAGER)                                         \
  E(CRITERIA_UNSATISFIED_AUDIT_INTERVAL)                 \
  E(CRITERIA_UNSATISFIED_AUDIT_MONTHS)                   \
  E(CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_PROVISIONING) \
  E(CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_MEMBERSHIP)   \
  E(CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_DELEGATION)   \
  E(CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_AUDITING)     \
  E(CRITERIA_UNSATISFIED_RECORD_TRAIL)                   \
  E(CRITERIA_UNSATISFIED_ROTATING_PASSWORD_REQUIRED)     \
  E(CRITERIA_UNSATISFIED_VAULT_REQUIRES_ACTIVATION)      \
  E(CRITERIA_UNSATISFIED_MINIMUM_NR_MANAGERS)
ORVANE_ENUM(GroupEditRequiredReason, ORVANE_CONSTANTS_GroupEditRequiredReason)

}  // namespace orvane::servicecontract::model::group
