/*
 * Sums up audits and vault policies as 64-bit counts and adds a list of classifications in their
 * full form, rules included, which is why this header needs GroupClassification and not just its
 * primer.
 */
#pragma once
// Audit statistics over all groups; the first three counts are the groups audited, unaudited and overdue.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupClassification.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::List;
using norix::marshalling::Ref;

// The first three counts follow the constants of GroupAuditingStatus in their order, so a constant
// added there has no count here until a field is added too.
#define ORVANE_FIELDS_GroupsAuditStats(F)                               \
  F(get, AuditedGroups, auditedGroups, 0, std::int64_t)                 \
  F(get, UnauditedGroups, unauditedGroups, 0, std::int64_t)             \
  F(get, OverdueAuditGroups, overdueAuditGroups, 0, std::int64_t)       \
  F(get, ValidVaultPolicies, validVaultPolicies, 0, std::int64_t)       \
  F(get, VaultsWithoutPolicies, vaultsWithoutPolicies, 0, std::int64_t) \
  F(get, OverdueVaultPolicies, overdueVaultPolicies, 0, std::int64_t)   \
  F(get, Classifications, classifications, ORVANE_EMPTY, List<Ref<GroupClassification>>)

class GroupsAuditStats : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupsAuditStats, norix::restcontract::NonLinkable, "group.GroupsAuditStats",
                ORVANE_FIELDS_GroupsAuditStats)
};

}  // namespace orvane::servicecontract::model::group
