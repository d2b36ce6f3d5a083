#pragma once
// The vendor of the OpenID Connect provider behind a directory.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_CONSTANTS_OIDCVendor(E) E(GENERIC) E(GOOGLE) E(AZURE_AD)
ORVANE_ENUM(OIDCVendor, ORVANE_CONSTANTS_OIDCVendor)

}  // namespace orvane::servicecontract::model::directory
