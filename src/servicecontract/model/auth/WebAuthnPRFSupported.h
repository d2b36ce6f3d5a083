#pragma once
// Whether a WebAuthn key supports the pseudo-random function extension.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

// SUPPORTED_NOT_LINKED is deprecated by the server but still sent, so it reads and writes like the others.
#define ORVANE_CONSTANTS_WebAuthnPRFSupported(E) E(SUPPORTED) E(NOT_SUPPORTED) E(DISABLED) E(SUPPORTED_NOT_LINKED)
ORVANE_ENUM(WebAuthnPRFSupported, ORVANE_CONSTANTS_WebAuthnPRFSupported)

}  // namespace orvane::servicecontract::model::auth
