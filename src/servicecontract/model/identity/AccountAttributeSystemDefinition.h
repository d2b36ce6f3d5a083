#pragma once
// The built-in account attribute that a definition stands for; the order of the constants is the order of
// definitions, CUSTOM last.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identity {

// clang-format off
#define ORVANE_CONSTANTS_AccountAttributeSystemDefinition(E)                                                     \
  E(USERNAME) E(DISPLAY_NAME) E(GIVEN_NAME) E(MIDDLE_NAME) E(FAMILY_NAME) E(EMAIL) E(EMAIL_PRIVATE) E(TELEPHONE) \
  E(TELEPHONE_PRIVATE) E(CAN_REQUEST_GROUPS) E(USER_PRINCIPAL_NAME) E(SAM_ACCOUNT_NAME) E(CUSTOM)
// clang-format on
ORVANE_ENUM(AccountAttributeSystemDefinition, ORVANE_CONSTANTS_AccountAttributeSystemDefinition)

}  // namespace orvane::servicecontract::model::identity
