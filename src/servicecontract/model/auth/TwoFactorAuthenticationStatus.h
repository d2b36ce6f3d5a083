#pragma once
// The state of an account's two-factor authentication.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_TwoFactorAuthenticationStatus(E) E(DISABLED) E(EXTERNAL) E(TOTP) E(APP) E(WEBAUTHN) E(MIXED)
ORVANE_ENUM(TwoFactorAuthenticationStatus, ORVANE_CONSTANTS_TwoFactorAuthenticationStatus)

}  // namespace orvane::servicecontract::model::auth
