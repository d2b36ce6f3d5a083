/*
 * Bundles what a client needs to show one group's access: points in time, a duration, the group
 * with its folder, and the latest report. It is a plain data record with no logic of its own, and
 * it derives from NonLinkable.
 */
#pragma once
// One group of the signed-in account's provisioning status: until when its access is active, until when the
// account may activate it, and what provisioning reported for it.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/group/GroupFolder.h"
#include "servicecontract/model/provisioning/AccountProvisioningStatusReport.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Duration;
using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

// The two end times are instants, whereas provisioningDuration is a length of time and must not be
// compared with them directly. Everything except visibleOnDashboard starts absent, so readers have
// to test a field before using it; the flag is a plain bool that starts as false.
#define ORVANE_FIELDS_GroupProvisioningStatus(F)                                                    \
  F(get, ProvisioningEndTime, provisioningEndTime, ORVANE_ABSENT, Opt<Instant>)                     \
  F(get, ProvisioningDuration, provisioningDuration, ORVANE_ABSENT, Opt<Duration>)                  \
  F(get, ProvisioningPermissionEndTime, provisioningPermissionEndTime, ORVANE_ABSENT, Opt<Instant>) \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::Group>)                                            \
  F(get, Folder, folder, ORVANE_ABSENT, Ref<group::GroupFolder>)                                    \
  F(is, VisibleOnDashboard, visibleOnDashboard, false, bool)                                        \
  F(get, StatusReport, statusReport, ORVANE_ABSENT, Ref<AccountProvisioningStatusReport>)

class GroupProvisioningStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupProvisioningStatus, norix::restcontract::NonLinkable, "provisioning.GroupProvisioningStatus",
                ORVANE_FIELDS_GroupProvisioningStatus)
};

}  // namespace orvane::servicecontract::model::provisioning
