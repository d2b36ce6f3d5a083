#pragma once
// How an account's passwords (of this system and of its directory) are arranged.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_PasswordMode(E) E(UNSET) E(ONE_PASSWORD_UNSYNCED) E(ONE_PASSWORD) E(TWO_PASSWORDS)
ORVANE_ENUM(PasswordMode, ORVANE_CONSTANTS_PasswordMode)

// Only a synchronised single password counts: ONE_PASSWORD_UNSYNCED does not.
inline bool isOnePassword(PasswordMode mode) { return mode == PasswordMode::ONE_PASSWORD; }

}  // namespace orvane::servicecontract::model::auth
