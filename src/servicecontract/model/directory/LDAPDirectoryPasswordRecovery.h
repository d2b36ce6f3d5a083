#pragma once
// How a user of an LDAP directory may recover a forgotten password.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_CONSTANTS_LDAPDirectoryPasswordRecovery(E) \
  E(DISABLED) E(VERIFY_2FA) E(VERIFY_MAIL) E(VERIFY_MAIL_AND_2FA)
ORVANE_ENUM(LDAPDirectoryPasswordRecovery, ORVANE_CONSTANTS_LDAPDirectoryPasswordRecovery)

}  // namespace orvane::servicecontract::model::directory
