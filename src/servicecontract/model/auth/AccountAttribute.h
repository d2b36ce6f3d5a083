#pragma once
// The names of an account's attributes. A map of attributes is keyed by these constant names as text and holds
// text values.
#include <string>

#include "norix/marshalling/Enum.h"
#include "norix/marshalling/Record.h"

namespace orvane::servicecontract::model::auth {

// clang-format off
#define ORVANE_CONSTANTS_AccountAttribute(E)                                                                       \
  E(ACCOUNT_ID) E(DIRECTORY_TYPE) E(DIRECTORY_ID) E(STATE) E(SECURITY_LEVEL) E(AUTH_REQ_FOR_VAULT) E(PARTY_SECRET) \
  E(WEB_AUTHN_PRF_KEY) E(WEB_AUTHN_KEY_ID) E(WEB_AUTHN_PRF_KEY_LINKED) E(CUSTOM_ATTRIBUTES) E(DOMAIN_RESTRICTION)  \
  E(LOGIN_HINT) E(SHOW_LANDING_PAGE) E(CLIENT_NAME) E(PASSWORD_RESET_TYPE)
// clang-format on
ORVANE_ENUM(AccountAttribute, ORVANE_CONSTANTS_AccountAttribute)

// The state of an account, the value of the STATE attribute.
#define ORVANE_CONSTANTS_AccountState(E) \
  E(EXISTS) E(NEW) E(REREGISTRATION_REQUIRED) E(RESET_PENDING) E(OFFSET_CHANGE_NEEDED) E(INVALID)
ORVANE_ENUM(AccountState, ORVANE_CONSTANTS_AccountState)

using AccountAttributes = norix::marshalling::OrderedMap<std::string, norix::marshalling::Text>;

// Whether the attributes hold a key that unlocks the account's vault: a party secret, or a WebAuthn PRF key
// that is marked linked. Keys are compared exactly.
bool hasVaultUnlockKey(const AccountAttributes& attributes);
// The same for a map that may be absent; an absent map fails with NullPointerException.
bool hasVaultUnlockKey(const norix::marshalling::Map<std::string, norix::marshalling::Text>& attributes);

}  // namespace orvane::servicecontract::model::auth
