#pragma once
// The ways to end a password-reset request.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

#define ORVANE_CONSTANTS_ResetRequestAction(E) E(CANCEL) E(FINISH)
ORVANE_ENUM(ResetRequestAction, ORVANE_CONSTANTS_ResetRequestAction)

}  // namespace orvane::servicecontract::model::request
