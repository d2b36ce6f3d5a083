#pragma once
// What a complex attribute does with a property that its definition does not list.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identity {

#define ORVANE_CONSTANTS_ComplexAccountAttributeHandling(E) E(KEEP_UNKNOWN) E(DROP_UNKNOWN) E(ERROR_ON_UNKNOWN)
ORVANE_ENUM(ComplexAccountAttributeHandling, ORVANE_CONSTANTS_ComplexAccountAttributeHandling)

}  // namespace orvane::servicecontract::model::identity
