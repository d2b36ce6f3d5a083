/*
 * Resolves the two possible holders of tiles to one Linkable, the group first.
 */
#include "servicecontract/model/launchpad/LaunchpadTileContainer.h"

namespace orvane::servicecontract::model::launchpad {

Ref<norix::restcontract::Linkable> LaunchpadTileContainer::getContainer() const {
  if (getGroup()) return getGroup();
  return getAccessProfile();
}

}  // namespace orvane::servicecontract::model::launchpad
