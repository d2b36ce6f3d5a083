#pragma once
// An account of one of the server's own (internal) directories, with its activation state.
#include "norix/marshalling/Record.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/auth/InternalAccountStatus.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_FIELDS_InternalAccount(F)                                      \
  F(get, ActivationDeadline, activationDeadline, ORVANE_ABSENT, Opt<Instant>) \
  F(get, ActivationCode, activationCode, ORVANE_ABSENT, Text)                 \
  F(get, Status, status, ORVANE_ABSENT, Opt<InternalAccountStatus>)           \
  F(get, Company, company, ORVANE_ABSENT, Text)

class InternalAccount : public Account {
  ORVANE_RECORD(InternalAccount, Account, "auth.InternalAccount", ORVANE_FIELDS_InternalAccount)
};

}  // namespace orvane::servicecontract::model::auth
