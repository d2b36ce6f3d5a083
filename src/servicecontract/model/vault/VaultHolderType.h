#pragma once
// The kind of the holder of a vault.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::vault {

#define ORVANE_CONSTANTS_VaultHolderType(E) E(ACCOUNT) E(CLIENT) E(GROUP)
ORVANE_ENUM(VaultHolderType, ORVANE_CONSTANTS_VaultHolderType)

}  // namespace orvane::servicecontract::model::vault
