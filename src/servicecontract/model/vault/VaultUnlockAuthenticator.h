/*
 * Wraps a single reference to a UserSession in a record of its own, absent until it is set.
 */
#pragma once
// The signed-in session on whose behalf a vault is unlocked.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "norix/restcontract/model/auth/UserSession.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Ref;
using norix::restcontract::model::auth::UserSession;

// UserSession comes from the norix library's contract model, not from the server's own model,
// hence the using declaration above for the foreign namespace.
#define ORVANE_FIELDS_VaultUnlockAuthenticator(F) F(get, Session, session, ORVANE_ABSENT, Ref<UserSession>)

class VaultUnlockAuthenticator : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultUnlockAuthenticator, norix::restcontract::NonLinkable, "vault.VaultUnlockAuthenticator",
                ORVANE_FIELDS_VaultUnlockAuthenticator)
};

}  // namespace orvane::servicecontract::model::vault
