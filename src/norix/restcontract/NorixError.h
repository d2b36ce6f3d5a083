#pragma once
// The contract library's application error names (sign-in required, federated and token sign-in, OAuth, the
// external identity providers, single sign-on, switching). They travel as plain text in ErrorReport's
// `applicationError`; the client compares that text with a name, it never converts it into a constant.
#include "norix/marshalling/Enum.h"

namespace orvane::norix::restcontract {

// clang-format off
#define ORVANE_CONSTANTS_NorixError(E)                                                                               \
  E(USERNAME_PASSWORD_LOGIN_REQUIRED) E(USERNAME_PASSWORD_TOKEN_LOGIN_REQUIRED) E(FEDERATED_LOGIN_REQUIRED)          \
  E(TOKEN_LOGIN_NOT_POSSIBLE) E(OAUTH_TOKEN_INVALID_STATUS) E(OAUTH_TOKEN_INVALID_CALLBACK) E(OAUTH_INVALID_ACCOUNT) \
  E(AZURE_GENERAL_ERROR) E(AZURE_REFUSED) E(AZURE_NOT_CONFIGURED) E(AZURE_USER_NOT_FOUND) E(GOOGLE_GENERAL_ERROR)    \
  E(GOOGLE_REFUSED) E(GOOGLE_NOT_CONFIGURED) E(GOOGLE_USER_NOT_FOUND) E(OIDC_GENERAL_ERROR) E(OIDC_REFUSED)          \
  E(OIDC_NOT_CONFIGURED) E(OIDC_USER_NOT_FOUND) E(SSO_INVALID_LOGIN) E(ORVANE_GENERAL_ERROR) E(UNSUPPORTED_PROVIDER) \
  E(SWITCH_NOT_ALLOWED) E(AUTHENTICATION_ERROR) E(UNKNOWN)
// clang-format on
ORVANE_ENUM(NorixError, ORVANE_CONSTANTS_NorixError)

}  // namespace orvane::norix::restcontract
