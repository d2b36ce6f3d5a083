#pragma once
// One action on a selection of accounts, named by their numeric ids.
#include <cstdint>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountBulkUpdateAction.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;
using norix::marshalling::Set;

// The ids are optional so that a null element sent by a peer is dropped on writing instead of becoming id 0.
#define ORVANE_FIELDS_AccountBulkUpdate(F)                                          \
  F(get, Action, action, ORVANE_ABSENT, Opt<AccountBulkUpdateAction>)               \
  F(get, SelectedAccounts, selectedAccounts, ORVANE_ABSENT, Set<Opt<std::int64_t>>) \
  F(is, ExclusiveSelection, exclusiveSelection, false, bool)

class AccountBulkUpdate : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountBulkUpdate, norix::restcontract::NonLinkable, "auth.AccountBulkUpdate",
                ORVANE_FIELDS_AccountBulkUpdate)
};

}  // namespace orvane::servicecontract::model::auth
