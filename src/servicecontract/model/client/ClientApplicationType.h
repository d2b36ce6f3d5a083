#pragma once
// The protocol family of a client application.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::client {

#define ORVANE_CONSTANTS_ClientApplicationType(E) E(OAUTH2) E(SAML2) E(LDAP)
ORVANE_ENUM(ClientApplicationType, ORVANE_CONSTANTS_ClientApplicationType)

}  // namespace orvane::servicecontract::model::client
