#pragma once
// The dialect of the LDAP server behind an LDAP directory.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_CONSTANTS_LDAPDialect(E) E(ACTIVE_DIRECTORY) E(OPENLDAP)
ORVANE_ENUM(LDAPDialect, ORVANE_CONSTANTS_LDAPDialect)

}  // namespace orvane::servicecontract::model::directory
