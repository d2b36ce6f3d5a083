#pragma once
// The reference form of an account: the members that identify an account and name it for people. Every record
// of the account family shows the display text of this form.
#include <optional>
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountValidity.h"
#include "servicecontract/model/vault/VaultHolder.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AccountPrimer(F)                            \
  F(get, Validity, validity, ORVANE_ABSENT, Opt<AccountValidity>) \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                         \
  F(get, Username, username, ORVANE_ABSENT, Text)                 \
  F(get, DisplayName, displayName, ORVANE_ABSENT, Text)           \
  F(get, LastActive, lastActive, ORVANE_ABSENT, Opt<Instant>)

class AccountPrimer : public norix::restcontract::Linkable, public virtual vault::VaultHolder {
  ORVANE_RECORD(AccountPrimer, norix::restcontract::Linkable, "auth.AccountPrimer", ORVANE_FIELDS_AccountPrimer)

 public:
  // The username alone when the display name is absent or equal to it, otherwise "displayName (username)".
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::auth
