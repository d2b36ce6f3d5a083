/*
 * Extends the account primer with the login name and the number the account has on a system.
 */
#pragma once
// An account as it exists on a provisioned system.
#include <cstdint>

#include "servicecontract/model/auth/AccountPrimer.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// The uid is optional, so a missing number stays distinct from the number 0; both fields start
// absent.
#define ORVANE_FIELDS_ProvisionedAccount(F)          \
  F(get, Uid, uid, ORVANE_ABSENT, Opt<std::int64_t>) \
  F(get, LoginName, loginName, ORVANE_ABSENT, Text)

class ProvisionedAccount : public auth::AccountPrimer {
  ORVANE_RECORD(ProvisionedAccount, auth::AccountPrimer, "provisioning.ProvisionedAccount",
                ORVANE_FIELDS_ProvisionedAccount)
};

}  // namespace orvane::servicecontract::model::provisioning
