/*
 * Adds type, identicon code and logo to the reference form of a tile. The only constructor besides
 * the copying one takes the kind, so a subclass has to name its own, as ManualLaunchpadTile does
 * with MANUAL.
 */
#pragma once
// The base of the three kinds of launchpad tile; each kind sets its own `type`.
#include <cstdint>

#include "servicecontract/model/launchpad/LaunchpadTilePrimer.h"
#include "servicecontract/model/launchpad/LaunchpadTileType.h"

namespace orvane::servicecontract::model::launchpad {

using norix::marshalling::Bytes;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_LaunchpadTile(F)                      \
  F(get, Type, type, ORVANE_ABSENT, Opt<LaunchpadTileType>) \
  F(get, IdenticonCode, identiconCode, 0, std::int32_t)     \
  F(get, Logo, logo, ORVANE_ABSENT, Opt<Bytes>)

class LaunchpadTile : public LaunchpadTilePrimer {
  ORVANE_ABSTRACT_RECORD(LaunchpadTile, LaunchpadTilePrimer, "", ORVANE_FIELDS_LaunchpadTile)

 protected:
  explicit LaunchpadTile(LaunchpadTileType type) { setType(type); }
  // Copying is protected, so a tile is copied as its concrete kind and not sliced through the
  // base.
  LaunchpadTile(const LaunchpadTile&) = default;
  LaunchpadTile& operator=(const LaunchpadTile&) = default;
};

}  // namespace orvane::servicecontract::model::launchpad
