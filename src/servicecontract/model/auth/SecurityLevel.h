#pragma once
// Levels of security; a request that asks for one carries its name in lower case ("high").
#include <string>

#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_SecurityLevel(E) E(LOW) E(MEDIUM) E(HIGH)
ORVANE_ENUM(SecurityLevel, ORVANE_CONSTANTS_SecurityLevel)

// The level's text form in a request, e.g. "high".
std::string levelText(SecurityLevel level);

}  // namespace orvane::servicecontract::model::auth
