#pragma once
// The directory of accounts that are not yet registered.
#include "servicecontract/model/directory/AccountDirectory.h"

namespace orvane::servicecontract::model::directory {

class PendingAccountsDirectory : public AccountDirectory {
  ORVANE_RECORD(PendingAccountsDirectory, AccountDirectory, "directory.PendingAccountsDirectory", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::directory
