#pragma once
// The scheme by which passwords are hashed in a provisioned directory.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_LDAPPasswordHashingScheme(E) E(SSHA) E(PBKDF2) E(ARGON2ID)
ORVANE_ENUM(LDAPPasswordHashingScheme, ORVANE_CONSTANTS_LDAPPasswordHashingScheme)

}  // namespace orvane::servicecontract::model::provisioning
