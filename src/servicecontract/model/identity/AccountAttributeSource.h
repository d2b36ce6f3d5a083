#pragma once
// Where a value of an account attribute comes from.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identity {

#define ORVANE_CONSTANTS_AccountAttributeSource(E) \
  E(SCIM) E(EXTERNAL) E(DIRECTORY) E(FORMULA) E(DEFAULT) E(SELF_SERVICE) E(OVERRIDE)
ORVANE_ENUM(AccountAttributeSource, ORVANE_CONSTANTS_AccountAttributeSource)

}  // namespace orvane::servicecontract::model::identity
