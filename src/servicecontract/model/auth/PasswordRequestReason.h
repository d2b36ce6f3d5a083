#pragma once
// Why the server asks for a password.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_PasswordRequestReason(E) \
  E(FIRST_AUTH) E(DIFFERENT_IP) E(MAX_AGE_SET) E(EXPLICIT) E(EXPIRED) E(PROVISIONING_CONFIG) E(REREGISTRATION)
ORVANE_ENUM(PasswordRequestReason, ORVANE_CONSTANTS_PasswordRequestReason)

}  // namespace orvane::servicecontract::model::auth
