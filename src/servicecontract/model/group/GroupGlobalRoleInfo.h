/*
 * Lists, from the side of one group, the organizational units for which it fills a role, with a
 * separate list for each role.
 */
#pragma once
// The organizational units for which a group holds each global role.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::List;
using norix::marshalling::Ref;
using organization::OrganizationalUnitPrimer;

// A role that the group doesn't hold is an empty list and not an absent one, so a reader can loop
// over it without a test first. As the lists are independent, the same unit can be in several of
// them. They refer to units by primer, which keeps the full unit out of this record.
#define ORVANE_FIELDS_GroupGlobalRoleInfo(F)                                                                        \
  F(get, AuditorGroupFor, auditorGroupFor, ORVANE_EMPTY, List<Ref<OrganizationalUnitPrimer>>)                       \
  F(get, CreateGroupApproveGroupFor, createGroupApproveGroupFor, ORVANE_EMPTY, List<Ref<OrganizationalUnitPrimer>>) \
  F(get, RemoveGroupApproveGroupFor, removeGroupApproveGroupFor, ORVANE_EMPTY, List<Ref<OrganizationalUnitPrimer>>) \
  F(get, EnableTechAdminApproveGroupFor, enableTechAdminApproveGroupFor, ORVANE_EMPTY,                              \
    List<Ref<OrganizationalUnitPrimer>>)                                                                            \
  F(get, RecoveryFallbackGroupFor, recoveryFallbackGroupFor, ORVANE_EMPTY, List<Ref<OrganizationalUnitPrimer>>)

class GroupGlobalRoleInfo : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupGlobalRoleInfo, norix::restcontract::NonLinkable, "group.GroupGlobalRoleInfo",
                ORVANE_FIELDS_GroupGlobalRoleInfo)
};

}  // namespace orvane::servicecontract::model::group
