#pragma once
// The state of the selected value of an account attribute.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identity {

#define ORVANE_CONSTANTS_AccountAttributeValueSelectionStatus(E) \
  E(IN_SYNC) E(OUT_OF_SYNC) E(INVALID) E(DUPLICATE) E(ERROR) E(MISSING) E(UNKNOWN)
ORVANE_ENUM(AccountAttributeValueSelectionStatus, ORVANE_CONSTANTS_AccountAttributeValueSelectionStatus)

// INVALID, DUPLICATE, ERROR and MISSING are errors.
inline bool isError(AccountAttributeValueSelectionStatus status) {
  using S = AccountAttributeValueSelectionStatus;
  return status == S::INVALID || status == S::DUPLICATE || status == S::ERROR || status == S::MISSING;
}

// OUT_OF_SYNC, and UNKNOWN because nothing says it is in sync, count as out of sync; no error does.
inline bool isOutOfSync(AccountAttributeValueSelectionStatus status) {
  using S = AccountAttributeValueSelectionStatus;
  return status == S::OUT_OF_SYNC || status == S::UNKNOWN;
}

}  // namespace orvane::servicecontract::model::identity
