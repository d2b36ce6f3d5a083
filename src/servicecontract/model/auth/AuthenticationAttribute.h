#pragma once
// The names of the extra parameters of the OAuth 2.0 exchanges with the server's authorization endpoints, and
// the values of the vault parameter. Each constant has a fixed text name that differs from its constant name;
// as a JSON value a constant still travels by its constant name.
#include <string_view>

#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_AuthenticationAttribute(E) E(ERROR) E(ERROR_INFO) E(REQUIRED_LEVEL) E(VAULT) E(VAULT_SESSION)
ORVANE_ENUM(AuthenticationAttribute, ORVANE_CONSTANTS_AuthenticationAttribute)

// What a new token is to do with the party's vault (the value of the VAULT parameter).
#define ORVANE_CONSTANTS_VaultAuthentication(E) E(NONE) E(UNLOCK) E(ACCESS) E(ACCESS_IF_UNLOCKED)
ORVANE_ENUM(VaultAuthentication, ORVANE_CONSTANTS_VaultAuthentication)

// The parameter name, e.g. "authVault" for VAULT.
std::string_view getName(AuthenticationAttribute attribute);
// The parameter value, e.g. "access-if-unlocked" for ACCESS_IF_UNLOCKED.
std::string_view getName(VaultAuthentication vaultAuthentication);

}  // namespace orvane::servicecontract::model::auth
