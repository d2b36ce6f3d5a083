#pragma once
// An access profile as seen from one of its accounts.
#include "servicecontract/model/profile/AccessProfileAccountActivation.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Opt;

#define ORVANE_FIELDS_AccountAccessProfile(F) \
  F(is, Manual, manual, true, bool)           \
  F(get, Activation, activation, AccessProfileAccountActivation::ACTIVE, Opt<AccessProfileAccountActivation>)

class AccountAccessProfile : public AccessProfilePrimer {
  ORVANE_RECORD(AccountAccessProfile, AccessProfilePrimer, "profile.AccountAccessProfile",
                ORVANE_FIELDS_AccountAccessProfile)

 public:
  AccountAccessProfile() = default;
  // Reference constructor: the profile's "self" link (required) and name; nothing else.
  explicit AccountAccessProfile(const AccessProfilePrimer* profile);
};

}  // namespace orvane::servicecontract::model::profile
