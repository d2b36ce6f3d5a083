#pragma once
// A change of an account's status. Every member is optional so that one record carries any subset of changes.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;

#define ORVANE_FIELDS_AccountStatus(F)                                                             \
  F(get, AccountEnabled, accountEnabled, ORVANE_ABSENT, Opt<bool>)                                 \
  F(get, TwoFactorAuthenticationEnabled, twoFactorAuthenticationEnabled, ORVANE_ABSENT, Opt<bool>) \
  F(get, CanRequestGroups, canRequestGroups, ORVANE_ABSENT, Opt<bool>)                             \
  F(get, ReregistrationRequired, reregistrationRequired, ORVANE_ABSENT, Opt<bool>)                 \
  F(get, DeclineRecoveryRequests, declineRecoveryRequests, ORVANE_ABSENT, Opt<bool>)

class AccountStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountStatus, norix::restcontract::NonLinkable, "auth.AccountStatus", ORVANE_FIELDS_AccountStatus)
};

}  // namespace orvane::servicecontract::model::auth
