#pragma once
// The kinds of modification request, each paired with one request record; a kind travels by its constant name.
#include <string_view>

#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

// clang-format off
#define ORVANE_CONSTANTS_ModificationRequestType(E)                                                             \
  E(ADD_GROUP_ADMIN) E(ADD_GROUP_TO_ACCESS_PROFILE) E(CREATE_GROUP) E(CREATE_GROUP_ON_SYSTEM)                   \
  E(CREATE_PROVISIONED_NAMESPACE) E(CREATE_SERVICE_ACCOUNT) E(DISABLE_2FA) E(ENABLE_PROFILE_ADMINISTRATION)     \
  E(ENABLE_TECHNICAL_ADMINISTRATION) E(EXTEND_ACCESS) E(GRANT_ACCESS) E(GRANT_APPLICATION)                      \
  E(GRANT_CLIENT_PERMISSION) E(GRANT_GROUP_ON_SYSTEM) E(GRANT_GROUP_ON_SYSTEM_REQUEST)                          \
  E(GRANT_SERVICE_ACCOUNT_GROUP) E(JOIN_GROUP) E(JOIN_VAULT) E(LINK_DIRECTORY_TO_ACCESS_PROFILE) E(MOVE_GROUPS) \
  E(REMOVE_ACCESS_PROFILE) E(REMOVE_GROUP) E(REMOVE_ORGANIZATIONAL_UNIT) E(REMOVE_PROVISIONED_SYSTEM)           \
  E(RESET_PASSWORD) E(REVIEW_AUDIT) E(REVOKE_ADMIN) E(SETUP_AUTHORIZING_GROUP) E(SETUP_GROUP_EXCLUSION)         \
  E(SETUP_NESTED_GROUP) E(TRANSFER_ACCESS_PROFILE_OWNERSHIP) E(TRANSFER_APPLICATION_ADMINISTRATION)             \
  E(TRANSFER_APPLICATION_OWNERSHIP) E(TRANSFER_GROUP_ON_SYSTEM_OWNERSHIP)                                       \
  E(TRANSFER_ORGANIZATIONAL_UNIT_OWNERSHIP) E(TRANSFER_PROVISIONED_SYSTEM_ADMINISTRATION)                       \
  E(TRANSFER_PROVISIONED_SYSTEM_CONTENT_ADMINISTRATION) E(TRANSFER_PROVISIONED_SYSTEM_OWNERSHIP)                \
  E(TRANSFER_SERVICE_ACCOUNT_ADMINISTRATION) E(UPDATE_GROUP_MEMBERSHIP) E(VERIFY_INTERNAL_ACCOUNT)
// clang-format on
ORVANE_ENUM(ModificationRequestType, ORVANE_CONSTANTS_ModificationRequestType)

// Whether requests of the kind are reviewed: true for MOVE_GROUPS, REMOVE_GROUP and REVIEW_AUDIT alone.
bool isReviewed(ModificationRequestType type);

// The request record that belongs to the kind, by its type id ("request.CreateGroupRequest").
std::string_view requestTypeId(ModificationRequestType type);
// The record of the parameters given with the acceptance of a request of the kind, by its type id
// ("request.AcceptCreateGroupRequestParameters"); empty for the kinds that have none.
std::string_view acceptanceTypeId(ModificationRequestType type);

}  // namespace orvane::servicecontract::model::request
