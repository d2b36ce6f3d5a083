/*
 * Carries a private key as text together with a reference to the account, with both members absent
 * until they are set.
 */
#pragma once
// The body of the recovery of an account's vault.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"

namespace orvane::servicecontract::model::vault {

using auth::AccountPrimer;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// The account is referred to by its primer, so this body depends on AccountPrimer.h alone and not
// on a fuller account type.
#define ORVANE_FIELDS_VaultRecovery(F)                \
  F(get, PrivateKey, privateKey, ORVANE_ABSENT, Text) \
  F(get, Account, account, ORVANE_ABSENT, Ref<AccountPrimer>)

class VaultRecovery : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultRecovery, norix::restcontract::NonLinkable, "vault.VaultRecovery", ORVANE_FIELDS_VaultRecovery)
};

}  // namespace orvane::servicecontract::model::vault
