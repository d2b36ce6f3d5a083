#pragma once
// The provisioning status of the signed-in account: one element per group whose access it can switch on for a
// limited time. Sent back whole after end times were changed.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/GroupProvisioningStatus.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::List;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_ProvisioningStatus(F)      \
  F(is, IgnoreErrors, ignoreErrors, false, bool) \
  F(is, AllLoaded, allLoaded, false, bool)       \
  F(get, Groups, groups, ORVANE_EMPTY, List<Ref<GroupProvisioningStatus>>)

class ProvisioningStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ProvisioningStatus, norix::restcontract::NonLinkable, "provisioning.ProvisioningStatus",
                ORVANE_FIELDS_ProvisioningStatus)
};

}  // namespace orvane::servicecontract::model::provisioning
