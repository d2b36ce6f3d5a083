#pragma once
// The body of a request that shares, copies or moves a vault record to the vault of a group or an account
// (one of the two), optionally limited in time.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/vault/MoveVaultRecordAction.h"

namespace orvane::servicecontract::model::vault {

using auth::AccountPrimer;
using group::GroupPrimer;
using norix::marshalling::Duration;
using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_MoveVaultRecord(F)                                           \
  F(get, Group, group, ORVANE_ABSENT, Ref<GroupPrimer>)                            \
  F(get, Account, account, ORVANE_ABSENT, Ref<AccountPrimer>)                      \
  F(get, Action, action, MoveVaultRecordAction::SHARE, Opt<MoveVaultRecordAction>) \
  F(get, ShareDuration, shareDuration, ORVANE_ABSENT, Opt<Duration>)               \
  F(get, ShareEndDate, shareEndDate, ORVANE_ABSENT, Opt<LocalDate>)

class MoveVaultRecord : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(MoveVaultRecord, norix::restcontract::NonLinkable, "vault.MoveVaultRecord",
                ORVANE_FIELDS_MoveVaultRecord)
};

}  // namespace orvane::servicecontract::model::vault
