#pragma once
// The reasons why a modification request cannot be carried out.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

// clang-format off
#define ORVANE_CONSTANTS_ModificationRequestReportError(E)                                                     \
  E(ADMIN_GROUP_CANNOT_BE_MOVED) E(AUDITOR_GROUP_CANNOT_BE_MOVED) E(GROUP_FULFILLS_GLOBAL_ROLE)                \
  E(GROUP_OWNS_OR_HELPDESKS_DIRECTORY) E(GROUP_OWNS_OR_ADMINS_SYSTEM) E(GROUP_OWNS_OU)                         \
  E(GROUP_PART_OF_NESTING_TREE) E(MANAGER_CANNOT_BE_MOVED) E(MULTIPLE_OUS)                                     \
  E(ONE_MOVEABLE_VAULT_ACCESS_OF_MULTIPLE_MEMBERS) E(ZERO_MOVEABLE_VAULT_ACCESS_MEMBERS)                       \
  E(GROUP_OWNER_CLIENTAPP_WITH_TECHADMIN_OTHER_OU) E(GROUP_TECHADMIN_CLIENTAPP_WITH_OWNER_OTHER_OU)            \
  E(AUTHORIZED_GROUP_CANNOT_BE_REMOVED) E(HAS_NESTED_GROUP_CANNOT_BE_REMOVED) E(APPLICATION_CANNOT_BE_REMOVED) \
  E(SYSTEM_CANNOT_BE_REMOVED) E(GROUP_OWNS_ACCESS_PROFILE) E(GROUP_CLASSIFICATION_OUT_OF_SCOPE)                \
  E(WOULD_REMOVE_LAST_MANAGER) E(WOULD_REMOVE_LAST_VAULT_ACCESS)
// clang-format on
ORVANE_ENUM(ModificationRequestReportError, ORVANE_CONSTANTS_ModificationRequestReportError)

}  // namespace orvane::servicecontract::model::request
