#pragma once
// The activation state of an account of an internal directory.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_InternalAccountStatus(E) \
  E(UNVERIFIED) E(NOT_ACTIVATED) E(ACTIVATION_NOT_SENT) E(ACTIVATION_EXPIRED) E(ACTIVATED)
ORVANE_ENUM(InternalAccountStatus, ORVANE_CONSTANTS_InternalAccountStatus)

}  // namespace orvane::servicecontract::model::auth
