#pragma once
// How far a group's vault can be recovered.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_VaultRecoveryAvailability(E) E(NONE) E(RECOVERY_KEY_ONLY) E(FULL)
ORVANE_ENUM(VaultRecoveryAvailability, ORVANE_CONSTANTS_VaultRecoveryAvailability)

}  // namespace orvane::servicecontract::model::group
