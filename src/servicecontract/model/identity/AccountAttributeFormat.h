#pragma once
// The format of the values of an account attribute or of one property of a complex attribute.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identity {

#define ORVANE_CONSTANTS_AccountAttributeFormat(E) \
  E(INTERNAL) E(EMAIL) E(TELEPHONE) E(NUMBER) E(DATE) E(DATETIME) E(BOOLEAN) E(TEXT) E(COMPLEX)
ORVANE_ENUM(AccountAttributeFormat, ORVANE_CONSTANTS_AccountAttributeFormat)

}  // namespace orvane::servicecontract::model::identity
