#pragma once
// How a provisioned directory holds the SSH public keys of accounts.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_LDAPSshPublicKeySupport(E) E(DISABLED) E(SSH_PUBLIC_KEY) E(ALT_SECURITY_IDENTITIES)
ORVANE_ENUM(LDAPSshPublicKeySupport, ORVANE_CONSTANTS_LDAPSshPublicKeySupport)

}  // namespace orvane::servicecontract::model::provisioning
