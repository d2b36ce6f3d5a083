#pragma once
// Whether a directory's connection is tested when it is saved.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_CONSTANTS_DirectoryTestMode(E) E(DO_NOT_TEST) E(FORCE_TEST) E(AUTO)
ORVANE_ENUM(DirectoryTestMode, ORVANE_CONSTANTS_DirectoryTestMode)

}  // namespace orvane::servicecontract::model::directory
