#pragma once
// Counts of accounts by validity, by directory and by two-factor state.
#include <cstdint>
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountValidity.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationStatus.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Map;
using norix::marshalling::Opt;

// The server keys directoryStats by a directory record whose text form the contract does not fix, so the key
// text is kept as received and written back unchanged.
#define ORVANE_FIELDS_AccountsAuditStats(F)                                                   \
  F(get, ValidityStats, validityStats, ORVANE_EMPTY, Map<AccountValidity, Opt<std::int64_t>>) \
  F(get, DirectoryStats, directoryStats, ORVANE_EMPTY, Map<std::string, Opt<std::int64_t>>)   \
  F(get, TwoFAStats, twoFAStats, ORVANE_EMPTY, Map<TwoFactorAuthenticationStatus, Opt<std::int64_t>>)

class AccountsAuditStats : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountsAuditStats, norix::restcontract::NonLinkable, "auth.AccountsAuditStats",
                ORVANE_FIELDS_AccountsAuditStats)
};

}  // namespace orvane::servicecontract::model::auth
