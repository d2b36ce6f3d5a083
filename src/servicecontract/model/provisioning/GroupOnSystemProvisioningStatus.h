#pragma once
// Whether one group on system provisions the accounts of its group.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_GroupOnSystemProvisioningStatus(E) E(ENABLED) E(DISABLED_KEEP_ACCOUNT_ACTIVE) E(DISABLED)
ORVANE_ENUM(GroupOnSystemProvisioningStatus, ORVANE_CONSTANTS_GroupOnSystemProvisioningStatus)

inline bool isEnabled(GroupOnSystemProvisioningStatus status) {
  return status == GroupOnSystemProvisioningStatus::ENABLED;
}
// Keeping the accounts active still counts as disabled.
inline bool isDisabled(GroupOnSystemProvisioningStatus status) { return !isEnabled(status); }

}  // namespace orvane::servicecontract::model::provisioning
