/*
 * Describes a full organizational unit by adding ownership, tree position and group settings to
 * the link, uuid and name of its primer. Parent and owner are held as primers, so a unit refers to
 * its neighbours without nesting their full records. Its place in the tree is stored twice, as a
 * parent and as a depth, and the class does not keep the two in step.
 */
#pragma once
// An organizational unit: a node of the unit tree, owned by a group, with the settings of the groups in it.
#include <cstdint>

#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"

namespace orvane::servicecontract::model::organization {

using group::GroupPrimer;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// The last six rows are the settings, in the order of the OrganizationalUnitSetting constants.
// OrganizationalUnitSettings repeats the first five of them, so a change to one of those rows
// concerns that list as well.
#define ORVANE_FIELDS_OrganizationalUnit(F)                                                         \
  F(get, Owner, owner, ORVANE_ABSENT, Ref<GroupPrimer>)                                             \
  F(get, Parent, parent, ORVANE_ABSENT, Ref<OrganizationalUnitPrimer>)                              \
  F(get, Description, description, ORVANE_ABSENT, Text)                                             \
  F(get, Depth, depth, 0, std::int32_t)                                                             \
  F(get, CreateGroupPlaceholder, createGroupPlaceholder, ORVANE_ABSENT, Text)                       \
  F(get, CreateGroupApproveGroup, createGroupApproveGroup, ORVANE_ABSENT, Ref<GroupPrimer>)         \
  F(get, RemoveGroupApproveGroup, removeGroupApproveGroup, ORVANE_ABSENT, Ref<GroupPrimer>)         \
  F(get, EnableTechAdminApproveGroup, enableTechAdminApproveGroup, ORVANE_ABSENT, Ref<GroupPrimer>) \
  F(get, RecoveryFallbackGroup, recoveryFallbackGroup, ORVANE_ABSENT, Ref<GroupPrimer>)             \
  F(get, AuditorGroup, auditorGroup, ORVANE_ABSENT, Ref<GroupPrimer>)

class OrganizationalUnit : public OrganizationalUnitPrimer {
  ORVANE_RECORD(OrganizationalUnit, OrganizationalUnitPrimer, "organization.OrganizationalUnit",
                ORVANE_FIELDS_OrganizationalUnit)

 public:
  // Depth starts at 0, so a new unit answers true to isRoot() until a depth is set, even if it
  // already has a parent.
  OrganizationalUnit() = default;
  // The root of the tree has depth 0.
  bool isRoot() const { return getDepth() == 0; }
};

}  // namespace orvane::servicecontract::model::organization
