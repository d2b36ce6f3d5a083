#pragma once
// The state a vault record derives from its end date and warning period.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::vault {

#define ORVANE_CONSTANTS_VaultRecordExpiryStatus(E) E(OK) E(WARN) E(EXPIRED)
ORVANE_ENUM(VaultRecordExpiryStatus, ORVANE_CONSTANTS_VaultRecordExpiryStatus)

}  // namespace orvane::servicecontract::model::vault
