#pragma once
// The mobile authenticator's answer to a two-factor request.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_Mobile2FAResponseType(E) E(YES) E(NO) E(ABUSE)
ORVANE_ENUM(Mobile2FAResponseType, ORVANE_CONSTANTS_Mobile2FAResponseType)

}  // namespace orvane::servicecontract::model::auth
