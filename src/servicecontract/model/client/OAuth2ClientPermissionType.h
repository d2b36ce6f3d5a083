#pragma once
// The types of permission that a client application can be granted, each with the kind of record that a
// permission of that type is aimed at.
#include <optional>
#include <string_view>

#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::client {

// clang-format off
#define ORVANE_CONSTANTS_OAuth2ClientPermissionType(E)                                                               \
  E(ACCOUNTS_CREATE) E(ACCOUNTS_QUERY) E(ACCOUNTS_REMOVE) E(CLIENTS_CREATE) E(CLIENTS_QUERY) E(GROUPONSYSTEM_CREATE) \
  E(GROUPS_CREATE) E(GROUPS_GRANT_PERMISSIONS_AFTER_CREATE) E(GROUPS_QUERY) E(GROUPS_SET_CLASSIFICATION)             \
  E(GROUP_FULL_VAULT_ACCESS) E(GROUP_LAUNCHPADTILES) E(GROUP_READ_CONTENTS) E(GROUP_SET_AUTHORIZATION)               \
  E(PROVISIONEDSYSTEMS_QUERY) E(SERVICE_ACCOUNTS_CREATE) E(SERVICE_ACCOUNTS_QUERY) E(SERVICE_ACCOUNTS_UPDATE)
// clang-format on
ORVANE_ENUM(OAuth2ClientPermissionType, ORVANE_CONSTANTS_OAuth2ClientPermissionType)

// The record kind a permission of this type is aimed at, by the record's class name ("Group" or
// "ProvisionedSystem"); absent for a permission that is not aimed at one record. Named rather than linked so that
// the permission types need not pull in the group and system records.
constexpr std::optional<std::string_view> getPermissionTarget(OAuth2ClientPermissionType type) {
  using T = OAuth2ClientPermissionType;
  switch (type) {
    case T::CLIENTS_CREATE:
    case T::GROUP_FULL_VAULT_ACCESS:
    case T::GROUP_LAUNCHPADTILES:
    case T::GROUP_READ_CONTENTS:
    case T::GROUP_SET_AUTHORIZATION:
    case T::SERVICE_ACCOUNTS_UPDATE:
      return std::string_view("Group");
    case T::GROUPONSYSTEM_CREATE:
    case T::SERVICE_ACCOUNTS_CREATE:
      return std::string_view("ProvisionedSystem");
    default:
      return std::nullopt;
  }
}

}  // namespace orvane::servicecontract::model::client
