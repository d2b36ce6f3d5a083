#pragma once
// An account as a member of an access profile.
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/profile/AccessProfileAccountActivation.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Opt;

#define ORVANE_FIELDS_AccessProfileAccount(F) \
  F(is, Manual, manual, true, bool)           \
  F(get, Activation, activation, AccessProfileAccountActivation::ACTIVE, Opt<AccessProfileAccountActivation>)

class AccessProfileAccount : public auth::AccountPrimer {
  ORVANE_RECORD(AccessProfileAccount, auth::AccountPrimer, "profile.AccessProfileAccount",
                ORVANE_FIELDS_AccessProfileAccount)

 public:
  AccessProfileAccount() = default;
  // Reference constructor: the account's "self" link (required) and username; nothing else.
  explicit AccessProfileAccount(const auth::AccountPrimer* account);
};

}  // namespace orvane::servicecontract::model::profile
