/*
 * Groups the settings of an organizational unit into a record of their own, apart from the unit's
 * identity and tree position. It derives from NonLinkable, whereas the unit itself is a Linkable.
 */
#pragma once
// Five of the six settings of an organizational unit; the auditor group is not among them.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupPrimer.h"

namespace orvane::servicecontract::model::organization {

using group::GroupPrimer;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// Names, types and order match the same rows in ORVANE_FIELDS_OrganizationalUnit. The two lists
// are written out separately, so a change in one does not reach the other. Each setting can be
// absent.
#define ORVANE_FIELDS_OrganizationalUnitSettings(F)                                                 \
  F(get, CreateGroupPlaceholder, createGroupPlaceholder, ORVANE_ABSENT, Text)                       \
  F(get, CreateGroupApproveGroup, createGroupApproveGroup, ORVANE_ABSENT, Ref<GroupPrimer>)         \
  F(get, RemoveGroupApproveGroup, removeGroupApproveGroup, ORVANE_ABSENT, Ref<GroupPrimer>)         \
  F(get, EnableTechAdminApproveGroup, enableTechAdminApproveGroup, ORVANE_ABSENT, Ref<GroupPrimer>) \
  F(get, RecoveryFallbackGroup, recoveryFallbackGroup, ORVANE_ABSENT, Ref<GroupPrimer>)

class OrganizationalUnitSettings : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(OrganizationalUnitSettings, norix::restcontract::NonLinkable, "organization.OrganizationalUnitSettings",
                ORVANE_FIELDS_OrganizationalUnitSettings)
};

}  // namespace orvane::servicecontract::model::organization
