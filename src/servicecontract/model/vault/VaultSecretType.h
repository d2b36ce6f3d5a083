#pragma once
// The kinds of secret a vault record can hold. The order is fixed: printers show the kinds by position.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::vault {

#define ORVANE_CONSTANTS_VaultSecretType(E) E(PASSWORD) E(FILE) E(TOTP) E(COMMENT)
ORVANE_ENUM(VaultSecretType, ORVANE_CONSTANTS_VaultSecretType)

}  // namespace orvane::servicecontract::model::vault
