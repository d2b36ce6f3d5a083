/*
 * Resolves what a displayed tile belongs to as one Linkable, the group winning over the access
 * profile.
 */
#include "servicecontract/model/launchpad/DisplayedLaunchpadTile.h"

namespace orvane::servicecontract::model::launchpad {

Ref<norix::restcontract::Linkable> DisplayedLaunchpadTile::getContainer() const {
  if (getGroup()) return getGroup();
  return getAccessProfile();
}

}  // namespace orvane::servicecontract::model::launchpad
