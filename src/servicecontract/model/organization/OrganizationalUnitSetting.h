#pragma once
// One constant per setting of an organizational unit, in the order of the unit's members.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::organization {

// clang-format off
#define ORVANE_CONSTANTS_OrganizationalUnitSetting(E)                                     \
  E(CREATE_GROUP_PLACEHOLDER) E(CREATE_GROUP_APPROVE_GROUP) E(REMOVE_GROUP_APPROVE_GROUP) \
  E(ENABLE_TECH_ADMIN_APPROVE_GROUP) E(RECOVERY_FALLBACK_GROUP) E(AUDITOR_GROUP)
// clang-format on
ORVANE_ENUM(OrganizationalUnitSetting, ORVANE_CONSTANTS_OrganizationalUnitSetting)

}  // namespace orvane::servicecontract::model::organization
