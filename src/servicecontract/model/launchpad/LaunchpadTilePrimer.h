#pragma once
// The reference form of a launchpad tile: only the members of a linkable record, and no display text.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::launchpad {

class LaunchpadTilePrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(LaunchpadTilePrimer, norix::restcontract::Linkable, "launchpad.LaunchpadTilePrimer", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::launchpad
