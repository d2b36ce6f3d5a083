#pragma once
// The directory of the server's maintenance accounts.
#include "servicecontract/model/directory/AccountDirectory.h"

namespace orvane::servicecontract::model::directory {

class MaintenanceDirectory : public AccountDirectory {
  ORVANE_RECORD(MaintenanceDirectory, AccountDirectory, "directory.MaintenanceDirectory", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::directory
