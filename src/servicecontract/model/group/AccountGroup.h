#pragma once
// A membership seen from the account: the group, with the member's rights, end date and provisioning state.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupFolder.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/group/GroupRights.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Instant;
using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_AccountGroup(F)                                           \
  F(get, Rights, rights, ORVANE_ABSENT, Opt<GroupRights>)                       \
  F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)                       \
  F(get, ProvisioningEndTime, provisioningEndTime, ORVANE_ABSENT, Opt<Instant>) \
  F(is, VisibleForProvisioning, visibleForProvisioning, true, bool)             \
  F(get, Folder, folder, ORVANE_ABSENT, Ref<GroupFolder>)                       \
  F(get, LastUsed, lastUsed, ORVANE_ABSENT, Opt<LocalDate>)

class AccountGroup : public GroupPrimer {
  ORVANE_RECORD(AccountGroup, GroupPrimer, "group.AccountGroup", ORVANE_FIELDS_AccountGroup)

 public:
  AccountGroup() = default;
  // Reference constructor: the group's "self" link (required) and name; nothing else.
  explicit AccountGroup(const GroupPrimer* group) : GroupPrimer(group) {}
};

}  // namespace orvane::servicecontract::model::group
