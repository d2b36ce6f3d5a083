#pragma once
// The kinds of object below an operation's own context; all but NO_SUBCONTEXT name the kind of one of the UUID
// members of an operation log line.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::log {

// clang-format off
#define ORVANE_CONSTANTS_OperationLogSubcontextType(E)                                         \
  E(NO_SUBCONTEXT) E(ACCOUNT) E(SERVICE_ACCOUNT) E(GROUP) E(ACCESS_PROFILE) E(GROUP_ON_SYSTEM)
// clang-format on
ORVANE_ENUM(OperationLogSubcontextType, ORVANE_CONSTANTS_OperationLogSubcontextType)

}  // namespace orvane::servicecontract::model::log
