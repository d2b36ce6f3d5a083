#pragma once
// The actions that can be carried out on a selection of accounts at once.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_AccountBulkUpdateAction(E) E(MARK_FOR_RENAME)
ORVANE_ENUM(AccountBulkUpdateAction, ORVANE_CONSTANTS_AccountBulkUpdateAction)

}  // namespace orvane::servicecontract::model::auth
