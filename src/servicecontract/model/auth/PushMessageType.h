#pragma once
// The kinds of push message that the mobile authenticator receives.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_PushMessageType(E) E(TWOFAREQUEST) E(TWOFADELETE)
ORVANE_ENUM(PushMessageType, ORVANE_CONSTANTS_PushMessageType)

}  // namespace orvane::servicecontract::model::auth
