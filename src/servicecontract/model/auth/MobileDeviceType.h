#pragma once
// The kind of a mobile device registered as authenticator.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_MobileDeviceType(E) E(ANDROID) E(IOS)
ORVANE_ENUM(MobileDeviceType, ORVANE_CONSTANTS_MobileDeviceType)

}  // namespace orvane::servicecontract::model::auth
