#pragma once
// How a password reset reaches the account by mail.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

#define ORVANE_CONSTANTS_PasswordResetEmailType(E) E(NONE) E(REACTIVATION) E(EXTERNAL)
ORVANE_ENUM(PasswordResetEmailType, ORVANE_CONSTANTS_PasswordResetEmailType)

}  // namespace orvane::servicecontract::model::request
