/*
 * Describes one member of a group by adding the data of the membership to the account's primer.
 * AccountGroup is its mirror image, built on the group's primer: rights, end date and last use
 * occur in both, while the directory, two-factor status and nesting flags are found only here. A
 * membership made from an account has no rights yet, so they must be set before
 * isManagerWithoutEndDate can return true.
 */
#pragma once
// A membership seen from the group: the account, with the member's rights, end date and provisioning state.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationStatus.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/group/GroupRights.h"

namespace orvane::servicecontract::model::group {

using auth::AccountPrimer;
using auth::TwoFactorAuthenticationStatus;
using directory::AccountDirectoryPrimer;
using norix::marshalling::Instant;
using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

// endDate and lastUsed are calendar dates, while both provisioning times are instants, so the two
// sorts can't be compared directly. An absent endDate stands for a membership without end.
// visibleForProvisioning is the only flag that starts true.
#define ORVANE_FIELDS_GroupAccount(F)                                                               \
  F(get, Rights, rights, ORVANE_ABSENT, Opt<GroupRights>)                                           \
  F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)                                           \
  F(get, ProvisioningEndTime, provisioningEndTime, ORVANE_ABSENT, Opt<Instant>)                     \
  F(get, ProvisioningPermissionEndTime, provisioningPermissionEndTime, ORVANE_ABSENT, Opt<Instant>) \
  F(is, VisibleForProvisioning, visibleForProvisioning, true, bool)                                 \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<AccountDirectoryPrimer>)                          \
  F(get, TwoFactorStatus, twoFactorStatus, ORVANE_ABSENT, Opt<TwoFactorAuthenticationStatus>)       \
  F(get, LastUsed, lastUsed, ORVANE_ABSENT, Opt<LocalDate>)                                         \
  F(is, Nested, nested, false, bool)                                                                \
  F(is, DisconnectedNested, disconnectedNested, false, bool)

class GroupAccount : public auth::AccountPrimer {
  ORVANE_RECORD(GroupAccount, auth::AccountPrimer, "group.GroupAccount", ORVANE_FIELDS_GroupAccount)

 public:
  // Without rights, a bare membership is not a manager's, though its end date is absent.
  GroupAccount() = default;
  // Reference constructor: the account's "self" link (required) and username; nothing else.
  explicit GroupAccount(const AccountPrimer* account);

  // A manager whose membership does not end.
  bool isManagerWithoutEndDate() const;
};

}  // namespace orvane::servicecontract::model::group
