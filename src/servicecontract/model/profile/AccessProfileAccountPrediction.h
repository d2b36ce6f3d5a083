/*
 * Holds one predicted change for an account of an access profile: the account, a lifecycle anchor
 * and the date of the transition. It is a plain record without logic of its own.
 */
#pragma once
// The predicted transition of one account of an access profile.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/profile/AccessProfileLifecycleAnchor.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

// The three fields are independently optional, so a reader has to test each one; a date can be
// present without an anchor, and the reverse.
#define ORVANE_FIELDS_AccessProfileAccountPrediction(F)                    \
  F(get, Account, account, ORVANE_ABSENT, Ref<auth::AccountPrimer>)        \
  F(get, Anchor, anchor, ORVANE_ABSENT, Opt<AccessProfileLifecycleAnchor>) \
  F(get, TransitionDate, transitionDate, ORVANE_ABSENT, Opt<LocalDate>)

class AccessProfileAccountPrediction : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccessProfileAccountPrediction, norix::restcontract::Linkable, "profile.AccessProfileAccountPrediction",
                ORVANE_FIELDS_AccessProfileAccountPrediction)
};

}  // namespace orvane::servicecontract::model::profile
