#pragma once
// The server's own account directory.
#include "servicecontract/model/directory/AccountDirectory.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_FIELDS_InternalDirectory(F) F(get, Owner, owner, ORVANE_ABSENT, Ref<GroupPrimer>)

class InternalDirectory : public AccountDirectory {
  ORVANE_RECORD(InternalDirectory, AccountDirectory, "directory.InternalDirectory", ORVANE_FIELDS_InternalDirectory)

 public:
  InternalDirectory() = default;
  // A new internal directory under the given unit (absent stays absent), with the settings of a new directory.
  static Ref<InternalDirectory> createDefault(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit);
};

}  // namespace orvane::servicecontract::model::directory
