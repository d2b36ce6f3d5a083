#pragma once
// The status of one value of an account attribute.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identity {

#define ORVANE_CONSTANTS_AccountAttributeValueStatus(E) E(VALID) E(INVALID) E(DUPLICATE) E(ERROR)
ORVANE_ENUM(AccountAttributeValueStatus, ORVANE_CONSTANTS_AccountAttributeValueStatus)

// Every status but VALID is an error.
inline bool isError(AccountAttributeValueStatus status) { return status != AccountAttributeValueStatus::VALID; }

}  // namespace orvane::servicecontract::model::identity
