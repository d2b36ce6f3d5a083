/*
 * The kind of tile that stores its title and address itself, next to the identicon code and logo
 * inherited from LaunchpadTile.
 */
#pragma once
// A launchpad tile made by hand: a title and an address for a group.
#include <optional>
#include <string>

#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/launchpad/LaunchpadTile.h"

namespace orvane::servicecontract::model::launchpad {

#define ORVANE_FIELDS_ManualLaunchpadTile(F)                   \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::GroupPrimer>) \
  F(get, Title, title, ORVANE_ABSENT, Text)                    \
  F(get, Uri, uri, ORVANE_ABSENT, Text)

class ManualLaunchpadTile : public LaunchpadTile {
  ORVANE_RECORD(ManualLaunchpadTile, LaunchpadTile, "launchpad.ManualLaunchpadTile", ORVANE_FIELDS_ManualLaunchpadTile)

 public:
  // Passes the kind to the base, so a new tile never has an absent type.
  ManualLaunchpadTile() : LaunchpadTile(LaunchpadTileType::MANUAL) {}
  // The reference form has no display text; this kind shows its title, absent until set.
  std::optional<std::string> toOmschrijving() const override { return getTitle(); }
};

}  // namespace orvane::servicecontract::model::launchpad
