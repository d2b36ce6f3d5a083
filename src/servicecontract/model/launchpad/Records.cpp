// The descriptors, codecs and registration of the records of the launchpad area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/launchpad/DisplayedLaunchpadTile.h"
#include "servicecontract/model/launchpad/DisplayedLaunchpadTiles.h"
#include "servicecontract/model/launchpad/LaunchpadTile.h"
#include "servicecontract/model/launchpad/LaunchpadTileContainer.h"
#include "servicecontract/model/launchpad/LaunchpadTilePrimer.h"
#include "servicecontract/model/launchpad/ManualLaunchpadTile.h"
#include "servicecontract/model/launchpad/SsoApplicationLaunchpadTile.h"
#include "servicecontract/model/launchpad/VaultRecordLaunchpadTile.h"

namespace orvane::servicecontract::model::launchpad {

// LaunchpadTilePrimer has no members of its own and passes ORVANE_NO_FIELDS both here and in its
// header, so giving it a member means changing both places. A list holds only what its class adds:
// type, identicon code and logo stand in LaunchpadTile's list and not in ManualLaunchpadTile's.
// DisplayedLaunchpadTile does not derive from LaunchpadTile and therefore lists its own identicon
// code and logo.
ORVANE_DEFINE_RECORD(DisplayedLaunchpadTile, ORVANE_FIELDS_DisplayedLaunchpadTile)
ORVANE_DEFINE_RECORD(DisplayedLaunchpadTiles, ORVANE_FIELDS_DisplayedLaunchpadTiles)
ORVANE_DEFINE_RECORD(LaunchpadTile, ORVANE_FIELDS_LaunchpadTile)
ORVANE_DEFINE_RECORD(LaunchpadTileContainer, ORVANE_FIELDS_LaunchpadTileContainer)
ORVANE_DEFINE_RECORD(LaunchpadTilePrimer, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(ManualLaunchpadTile, ORVANE_FIELDS_ManualLaunchpadTile)
ORVANE_DEFINE_RECORD(SsoApplicationLaunchpadTile, ORVANE_FIELDS_SsoApplicationLaunchpadTile)
ORVANE_DEFINE_RECORD(VaultRecordLaunchpadTile, ORVANE_FIELDS_VaultRecordLaunchpadTile)

}  // namespace orvane::servicecontract::model::launchpad
