#pragma once
// What a record transfer does with the record.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::vault {

#define ORVANE_CONSTANTS_MoveVaultRecordAction(E) E(SHARE) E(COPY) E(MOVE)
ORVANE_ENUM(MoveVaultRecordAction, ORVANE_CONSTANTS_MoveVaultRecordAction)

}  // namespace orvane::servicecontract::model::vault
