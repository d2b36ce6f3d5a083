/*
 * Lists the rotating-password policies; applyNewDirectorySettings gives a new directory
 * DEFAULT_OFF, while a bare record has none.
 */
#pragma once
// A directory's rotating-password policy.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::directory {

#define ORVANE_CONSTANTS_DirectoryRotatingPassword(E) E(DEFAULT_OFF) E(DEFAULT_ON) E(ALWAYS_ON)
ORVANE_ENUM(DirectoryRotatingPassword, ORVANE_CONSTANTS_DirectoryRotatingPassword)

}  // namespace orvane::servicecontract::model::directory
