#pragma once
// A launchpad tile as it is shown to a user, with the group or access profile it is shown for.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/launchpad/LaunchpadTilePrimer.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"

namespace orvane::servicecontract::model::launchpad {

using norix::marshalling::Bytes;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_DisplayedLaunchpadTile(F)                                          \
  F(get, Tile, tile, ORVANE_ABSENT, Ref<LaunchpadTilePrimer>)                            \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::GroupPrimer>)                           \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<profile::AccessProfilePrimer>) \
  F(get, IdenticonCode, identiconCode, 0, std::int32_t)                                  \
  F(get, Logo, logo, ORVANE_ABSENT, Opt<Bytes>)                                          \
  F(get, Title, title, ORVANE_ABSENT, Text)                                              \
  F(get, Uri, uri, ORVANE_ABSENT, Text)

class DisplayedLaunchpadTile : public norix::restcontract::Linkable {
  ORVANE_RECORD(DisplayedLaunchpadTile, norix::restcontract::Linkable, "launchpad.DisplayedLaunchpadTile",
                ORVANE_FIELDS_DisplayedLaunchpadTile)

 public:
  std::optional<std::string> toOmschrijving() const override { return getTitle(); }
  // The group when there is one, else the access profile; absent when neither is there.
  Ref<norix::restcontract::Linkable> getContainer() const;
};

}  // namespace orvane::servicecontract::model::launchpad
