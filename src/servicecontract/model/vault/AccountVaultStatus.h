#pragma once
// The state of an account's personal vault.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::vault {

#define ORVANE_CONSTANTS_AccountVaultStatus(E) E(NOT_CREATED) E(INITIALIZING) E(LOCKED) E(UNLOCKED)
ORVANE_ENUM(AccountVaultStatus, ORVANE_CONSTANTS_AccountVaultStatus)

}  // namespace orvane::servicecontract::model::vault
