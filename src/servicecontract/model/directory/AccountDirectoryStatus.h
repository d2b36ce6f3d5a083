#pragma once
// The state of an account directory.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_CONSTANTS_AccountDirectoryStatus(E) \
  E(INIT_REQUIRED) E(ONLINE) E(DEGRADED) E(NON_REDUNDANT) E(OFFLINE) E(DISABLED)
ORVANE_ENUM(AccountDirectoryStatus, ORVANE_CONSTANTS_AccountDirectoryStatus)

// A directory answers in ONLINE, DEGRADED and NON_REDUNDANT.
inline bool isAvailable(AccountDirectoryStatus status) {
  using S = AccountDirectoryStatus;
  return status == S::ONLINE || status == S::DEGRADED || status == S::NON_REDUNDANT;
}

}  // namespace orvane::servicecontract::model::directory
