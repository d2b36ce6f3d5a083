#pragma once
// What a remark about an item is about: the security of connections and stored passwords, a group's managers
// and vault, and the criteria for groups that a group does not meet.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::mark {

// clang-format off
#define ORVANE_CONSTANTS_ItemMarkerType(E)                                                                         \
  E(TLS_DISABLED) E(TLS_UNVERIFIED) E(WEAK_PASSWORD_HASHING) E(GROUP_NO_MANAGER) E(GROUP_ONE_MANAGER)              \
  E(GROUP_UNREADABLE_VAULT) E(GROUP_UNRECOVERABLE_VAULT) E(GROUP_CRITERIA_UNSATISFIED_AUDIT_INTERVAL)              \
  E(GROUP_CRITERIA_UNSATISFIED_AUDIT_MONTHS) E(GROUP_CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_PROVISIONING)          \
  E(GROUP_CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_MEMBERSHIP)                                                       \
  E(GROUP_CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_DELEGATION)                                                       \
  E(GROUP_CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_AUDITING) E(GROUP_CRITERIA_UNSATISFIED_RECORD_TRAIL)              \
  E(GROUP_CRITERIA_UNSATISFIED_ROTATING_PASSWORD_REQUIRED) E(GROUP_CRITERIA_UNSATISFIED_VAULT_REQUIRES_ACTIVATION) \
  E(GROUP_CRITERIA_UNSATISFIED_MINIMUM_NR_MANAGERS)
// clang-format on
ORVANE_ENUM(ItemMarkerType, ORVANE_CONSTANTS_ItemMarkerType)

}  // namespace orvane::servicecontract::model::mark
