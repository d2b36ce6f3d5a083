#pragma once
// The second factor used for one additional authentication step.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_TwoFactorAuthenticationMethod(E) E(TOTP) E(WEBAUTHN)
ORVANE_ENUM(TwoFactorAuthenticationMethod, ORVANE_CONSTANTS_TwoFactorAuthenticationMethod)

}  // namespace orvane::servicecontract::model::auth
