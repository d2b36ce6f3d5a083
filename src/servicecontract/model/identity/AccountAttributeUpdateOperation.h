#pragma once
// A kind of account attribute update.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identity {

#define ORVANE_CONSTANTS_AccountAttributeUpdateOperation(E) E(SYNC_ONLY) E(UPDATE_AUTOMATICALLY) E(UPDATE_FULLY)
ORVANE_ENUM(AccountAttributeUpdateOperation, ORVANE_CONSTANTS_AccountAttributeUpdateOperation)

}  // namespace orvane::servicecontract::model::identity
