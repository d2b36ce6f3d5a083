#pragma once
// Whether an account may be used, and if not, why.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_AccountValidity(E) \
  E(VALID) E(NOT_APPLICABLE) E(REREGISTRATION_REQUIRED) E(DISABLED) E(DIRECTORY_DISABLED) E(INVALID_IN_DIRECTORY)
ORVANE_ENUM(AccountValidity, ORVANE_CONSTANTS_AccountValidity)

// An account without a validity of its own (NOT_APPLICABLE) counts as valid.
inline bool isValid(AccountValidity validity) {
  return validity == AccountValidity::VALID || validity == AccountValidity::NOT_APPLICABLE;
}

}  // namespace orvane::servicecontract::model::auth
