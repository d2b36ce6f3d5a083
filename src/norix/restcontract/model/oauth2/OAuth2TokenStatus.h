#pragma once
// The status of an issued OAuth 2.0 token.
#include "norix/marshalling/Enum.h"

namespace orvane::norix::restcontract::model::oauth2 {

#define ORVANE_CONSTANTS_OAuth2TokenStatus(E) E(CODE_GIVEN) E(TOKEN_GIVEN) E(REVOKED)
ORVANE_ENUM(OAuth2TokenStatus, ORVANE_CONSTANTS_OAuth2TokenStatus)

}  // namespace orvane::norix::restcontract::model::oauth2
