#pragma once
// The kind of a launchpad tile.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::launchpad {

#define ORVANE_CONSTANTS_LaunchpadTileType(E) E(MANUAL) E(SSO_APPLICATION) E(VAULT_RECORD)
ORVANE_ENUM(LaunchpadTileType, ORVANE_CONSTANTS_LaunchpadTileType)

}  // namespace orvane::servicecontract::model::launchpad
