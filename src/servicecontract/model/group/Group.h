/*
 * Extends the group primer with the full settings of a group, as plain data without logic of its
 * own. Links to other groups, such as the authorizing groups and the group it is nested under, are
 * held as primers, so a group does not carry their full settings along. Some settings start with a
 * real value and others start absent, so a reader has to know which kind it is dealing with.
 */
#pragma once
// A group: the unit of shared access, with how its membership is granted, audited and provisioned.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupAuditConfig.h"
#include "servicecontract/model/group/GroupClassificationPrimer.h"
#include "servicecontract/model/group/GroupExtendedAccess.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/group/VaultRecoveryAvailability.h"
#include "servicecontract/model/request/AuthorizingGroupType.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Set;
using norix::marshalling::Text;
using request::AuthorizingGroupType;

// The four authorizing groups, for provisioning, membership, delegation and auditing, are
// independent: each can be absent while others are set. extendedAccess and vaultRecovery are
// optional but start with a value, so a bare group has NOT_ALLOWED for the first and FULL for the
// second. auditConfig starts as a default GroupAuditConfig instead of absent.
// authorizingGroupTypes starts absent, unlike the attribute lists of the directories, which start
// empty.
#define ORVANE_FIELDS_Group(F)                                                                          \
  F(is, ApplicationAdministration, applicationAdministration, false, bool)                              \
  F(is, ProfileAdministration, profileAdministration, false, bool)                                      \
  F(is, SingleManaged, singleManaged, false, bool)                                                      \
  F(is, AuditRequested, auditRequested, false, bool)                                                    \
  F(is, RotatingPasswordRequired, rotatingPasswordRequired, false, bool)                                \
  F(get, ExtendedAccess, extendedAccess, GroupExtendedAccess::NOT_ALLOWED, Opt<GroupExtendedAccess>)    \
  F(is, RecordTrail, recordTrail, false, bool)                                                          \
  F(get, AuthorizingGroupProvisioning, authorizingGroupProvisioning, ORVANE_ABSENT, Ref<GroupPrimer>)   \
  F(get, AuthorizingGroupMembership, authorizingGroupMembership, ORVANE_ABSENT, Ref<GroupPrimer>)       \
  F(get, AuthorizingGroupDelegation, authorizingGroupDelegation, ORVANE_ABSENT, Ref<GroupPrimer>)       \
  F(get, AuthorizingGroupAuditing, authorizingGroupAuditing, ORVANE_ABSENT, Ref<GroupPrimer>)           \
  F(get, AuthorizingGroupTypes, authorizingGroupTypes, ORVANE_ABSENT, Set<AuthorizingGroupType>)        \
  F(get, Classification, classification, ORVANE_ABSENT, Ref<GroupClassificationPrimer>)                 \
  F(get, Description, description, ORVANE_ABSENT, Text)                                                 \
  F(get, AuditConfig, auditConfig, std::make_shared<GroupAuditConfig>(), Ref<GroupAuditConfig>)         \
  F(is, PrivateGroup, privateGroup, false, bool)                                                        \
  F(is, HideAuditTrail, hideAuditTrail, false, bool)                                                    \
  F(is, VaultRequiresActivation, vaultRequiresActivation, false, bool)                                  \
  F(get, VaultRecovery, vaultRecovery, VaultRecoveryAvailability::FULL, Opt<VaultRecoveryAvailability>) \
  F(get, NestedUnder, nestedUnder, ORVANE_ABSENT, Ref<GroupPrimer>)

// As a GroupPrimer, a full group can be passed to the reference constructor of AccountGroup, which
// takes over only its link and name and none of the settings above.
class Group : public GroupPrimer {
  ORVANE_RECORD(Group, GroupPrimer, "group.Group", ORVANE_FIELDS_Group)
};

}  // namespace orvane::servicecontract::model::group
