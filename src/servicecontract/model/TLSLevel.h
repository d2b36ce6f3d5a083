#pragma once
// How the server secures its connection to another system.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model {

#define ORVANE_CONSTANTS_TLSLevel(E) E(VERIFIED_PINNED) E(VERIFIED) E(SECURE_PINNED) E(SECURE) E(ENCRYPTED) E(UNSECURE)
ORVANE_ENUM(TLSLevel, ORVANE_CONSTANTS_TLSLevel)

}  // namespace orvane::servicecontract::model
