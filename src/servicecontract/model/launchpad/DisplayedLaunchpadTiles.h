#pragma once
// The list of displayed launchpad tiles.
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/launchpad/DisplayedLaunchpadTile.h"

namespace orvane::servicecontract::model::launchpad {

using norix::marshalling::List;

#define ORVANE_FIELDS_DisplayedLaunchpadTiles(F) F(get, Items, items, ORVANE_EMPTY, List<Ref<DisplayedLaunchpadTile>>)

class DisplayedLaunchpadTiles : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(DisplayedLaunchpadTiles, norix::restcontract::NonLinkable, "launchpad.DisplayedLaunchpadTiles",
                ORVANE_FIELDS_DisplayedLaunchpadTiles)

 public:
  DisplayedLaunchpadTiles() = default;
  // The list becomes the items (an absent list leaves them absent).
  explicit DisplayedLaunchpadTiles(List<Ref<DisplayedLaunchpadTile>> items) : m_items(std::move(items)) {}
};

}  // namespace orvane::servicecontract::model::launchpad
