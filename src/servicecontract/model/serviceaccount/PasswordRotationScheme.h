#pragma once
// How the password of a service account is rotated.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::serviceaccount {

#define ORVANE_CONSTANTS_PasswordRotationScheme(E) E(MANUAL) E(MANUAL_STORED_IN_VAULT) E(DAILY)
ORVANE_ENUM(PasswordRotationScheme, ORVANE_CONSTANTS_PasswordRotationScheme)

}  // namespace orvane::servicecontract::model::serviceaccount
