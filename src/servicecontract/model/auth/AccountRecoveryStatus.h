/*
 * Reports password recovery and two-factor recovery as two independent flags, so both can be
 * pending at once.
 */
#pragma once
// Whether an account has recovery requests waiting for handling.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

// Both flags start false, so a record that was never filled in reads as having nothing pending.
#define ORVANE_FIELDS_AccountRecoveryStatus(F)                                       \
  F(is, PendingPasswordRecoveryRequest, pendingPasswordRecoveryRequest, false, bool) \
  F(is, Pending2FARecoveryRequest, pending2FARecoveryRequest, false, bool)

class AccountRecoveryStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountRecoveryStatus, norix::restcontract::NonLinkable, "auth.AccountRecoveryStatus",
                ORVANE_FIELDS_AccountRecoveryStatus)
};

}  // namespace orvane::servicecontract::model::auth
