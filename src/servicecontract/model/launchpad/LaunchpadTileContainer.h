#pragma once
// The container of launchpad tiles: a group or an access profile.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"

namespace orvane::servicecontract::model::launchpad {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_LaunchpadTileContainer(F)                \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::GroupPrimer>) \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<profile::AccessProfilePrimer>)

class LaunchpadTileContainer : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(LaunchpadTileContainer, norix::restcontract::NonLinkable, "launchpad.LaunchpadTileContainer",
                ORVANE_FIELDS_LaunchpadTileContainer)

 public:
  // The group when there is one, else the access profile; absent when neither is there.
  Ref<norix::restcontract::Linkable> getContainer() const;
};

}  // namespace orvane::servicecontract::model::launchpad
