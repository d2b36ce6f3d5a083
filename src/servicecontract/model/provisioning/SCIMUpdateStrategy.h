#pragma once
// How a changed object is written to a SCIM service.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_SCIMUpdateStrategy(E) E(PATCH) E(PUT) E(DELETE_POST)
ORVANE_ENUM(SCIMUpdateStrategy, ORVANE_CONSTANTS_SCIMUpdateStrategy)

}  // namespace orvane::servicecontract::model::provisioning
