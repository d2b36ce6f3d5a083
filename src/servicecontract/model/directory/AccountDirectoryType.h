#pragma once
// The kind of an account directory.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_CONSTANTS_AccountDirectoryType(E) E(MAINTENANCE) E(LDAP) E(INTERNAL) E(OIDC) E(PENDING_ACCOUNTS)
ORVANE_ENUM(AccountDirectoryType, ORVANE_CONSTANTS_AccountDirectoryType)

}  // namespace orvane::servicecontract::model::directory
