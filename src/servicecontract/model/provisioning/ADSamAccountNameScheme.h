#pragma once
// How the "sAMAccountName" of an account in an Active Directory is formed.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_ADSamAccountNameScheme(E) E(OMIT) E(TRUNCATE) E(TRANSFER) E(TRANSFER_TRUNCATE) E(USERNAME)
ORVANE_ENUM(ADSamAccountNameScheme, ORVANE_CONSTANTS_ADSamAccountNameScheme)

}  // namespace orvane::servicecontract::model::provisioning
