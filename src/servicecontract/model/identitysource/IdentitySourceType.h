#pragma once
// The kind of an identity source.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identitysource {

#define ORVANE_CONSTANTS_IdentitySourceType(E) E(AFAS) E(CSV_IMPORT)
ORVANE_ENUM(IdentitySourceType, ORVANE_CONSTANTS_IdentitySourceType)

}  // namespace orvane::servicecontract::model::identitysource
