/*
 * Translates the constants into their fixed text names through two switches, each falling through
 * to an empty view for a value outside its constants.
 */
#include "servicecontract/model/auth/AuthenticationAttribute.h"

namespace orvane::servicecontract::model::auth {

// The views refer to string literals and stay valid for the whole run. "vaultSession" lacks the
// "auth" prefix, so names cannot be derived by rule.
std::string_view getName(AuthenticationAttribute attribute) {
  switch (attribute) {
    case AuthenticationAttribute::ERROR:
      return "authError";
    case AuthenticationAttribute::ERROR_INFO:
      return "authErrorInfo";
    case AuthenticationAttribute::REQUIRED_LEVEL:
      return "authRequiredLevel";
    case AuthenticationAttribute::VAULT:
      return "authVault";
    case AuthenticationAttribute::VAULT_SESSION:
      return "vaultSession";
  }
  return {};
}

// A new constant needs its own case here, or its name comes back empty.
std::string_view getName(VaultAuthentication vaultAuthentication) {
  switch (vaultAuthentication) {
    case VaultAuthentication::NONE:
      return "none";
    case VaultAuthentication::UNLOCK:
      return "unlock";
    case VaultAuthentication::ACCESS:
      return "access";
    case VaultAuthentication::ACCESS_IF_UNLOCKED:
      return "access-if-unlocked";
  }
  return {};
}

}  // namespace orvane::servicecontract::model::auth
