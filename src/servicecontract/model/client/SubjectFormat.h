#pragma once
// The form of the subject that a SAML 2.0 client receives.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::client {

#define ORVANE_CONSTANTS_SubjectFormat(E) E(ID) E(UPN) E(USERNAME) E(EMAIL)
ORVANE_ENUM(SubjectFormat, ORVANE_CONSTANTS_SubjectFormat)

}  // namespace orvane::servicecontract::model::client
