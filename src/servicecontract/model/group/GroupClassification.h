/*
 * Extends the reference form of a classification with the rules themselves: limits, months, flags
 * and a description. The uuid, name, organizational unit and display text come from the primer, so
 * the field list here names only what is added.
 */
#pragma once
// A group classification: the rules that the groups classified under it must meet.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupClassificationPrimer.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Month;
using norix::marshalling::Set;
using norix::marshalling::Text;

// A new record has false flags, no required months and an interval of 0, but minimumNrManagers
// starts at 1, so a classification that was never filled in still names one manager as its
// minimum.
#define ORVANE_FIELDS_GroupClassification(F)                                                     \
  F(is, DefaultClassification, defaultClassification, false, bool)                               \
  F(get, MaximumAuditInterval, maximumAuditInterval, 0, std::int32_t)                            \
  F(get, RequiredMonths, requiredMonths, ORVANE_EMPTY, Set<Month>)                               \
  F(is, RecordTrailRequired, recordTrailRequired, false, bool)                                   \
  F(is, RotatingPasswordRequired, rotatingPasswordRequired, false, bool)                         \
  F(is, AuthorizingGroupProvisioningRequired, authorizingGroupProvisioningRequired, false, bool) \
  F(is, AuthorizingGroupMembershipRequired, authorizingGroupMembershipRequired, false, bool)     \
  F(is, AuthorizingGroupDelegationRequired, authorizingGroupDelegationRequired, false, bool)     \
  F(is, AuthorizingGroupAuditingRequired, authorizingGroupAuditingRequired, false, bool)         \
  F(is, VaultRequiresActivation, vaultRequiresActivation, false, bool)                           \
  F(get, MinimumNrManagers, minimumNrManagers, 1, std::int32_t)                                  \
  F(get, Description, description, ORVANE_ABSENT, Text)

// A pointer to this class also fits the primer's reference constructor, which takes over the link
// and name and leaves the rules behind.
class GroupClassification : public GroupClassificationPrimer {
  // The second argument repeats the base in the class head; change both together.
  ORVANE_RECORD(GroupClassification, GroupClassificationPrimer, "group.GroupClassification",
                ORVANE_FIELDS_GroupClassification)
};

}  // namespace orvane::servicecontract::model::group
