/*
 * Extends the reference form with the system, the owning group and the provisioning status, and
 * inherits its descriptive text. A profile's provisioning link reads its system from here.
 */
#pragma once
// A group as it exists on a provisioned system.
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/provisioning/GroupOnSystemPrimer.h"
#include "servicecontract/model/provisioning/GroupOnSystemProvisioningStatus.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

namespace orvane::servicecontract::model::provisioning {

using group::GroupPrimer;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

// The status starts as ENABLED but is optional, so it can still be absent; check that before
// passing its value to isEnabled or isDisabled.
#define ORVANE_FIELDS_GroupOnSystem(F)                                                       \
  F(get, System, system, ORVANE_ABSENT, Ref<ProvisionedSystemPrimer>)                        \
  F(get, Owner, owner, ORVANE_ABSENT, Ref<GroupPrimer>)                                      \
  F(get, AccountProvisioning, accountProvisioning, GroupOnSystemProvisioningStatus::ENABLED, \
    Opt<GroupOnSystemProvisioningStatus>)

class GroupOnSystem : public GroupOnSystemPrimer {
  ORVANE_RECORD(GroupOnSystem, GroupOnSystemPrimer, "provisioning.GroupOnSystem", ORVANE_FIELDS_GroupOnSystem)
};

}  // namespace orvane::servicecontract::model::provisioning
