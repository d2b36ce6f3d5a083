/*
 * Maps each kind of group to a support grade and to a resource key through two independent
 * switches. The yes or no answers at the end go through the grade, so a change to the first switch
 * changes them as well.
 */
#pragma once
// The kind of a group on a provisioned system, with how far such groups are provisioned and the resource key of
// their texts.
#include <string_view>

#include "norix/marshalling/Enum.h"
#include "servicecontract/model/provisioning/GroupOnSystemProvisioningSupport.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_GroupOnSystemType(E) \
  E(POSIX_GROUP)                              \
  E(GROUP_OF_NAMES)                           \
  E(GROUP_OF_UNIQUE_NAMES)                    \
  E(GROUP_GLOBAL_SECURITY)                    \
  E(GROUP_LOCAL_SECURITY)                     \
  E(GROUP_UNIVERSAL_SECURITY)                 \
  E(GROUP_UNKNOWN)                            \
  E(AZURE_ROLE)                               \
  E(AZURE_UNIFIED_GROUP)                      \
  E(AZURE_SECURITY_GROUP)                     \
  E(AZURE_DYNAMIC_UNIFIED_GROUP)              \
  E(AZURE_DYNAMIC_SECURITY_GROUP)             \
  E(SCIM)                                     \
  E(ACCOUNT_ONLY)
ORVANE_ENUM(GroupOnSystemType, ORVANE_CONSTANTS_GroupOnSystemType)

constexpr GroupOnSystemProvisioningSupport getProvisioningSupport(GroupOnSystemType type) {
  using S = GroupOnSystemProvisioningSupport;
  switch (type) {
    // An unknown group can be removed but not provisioned, although its texts share the key of the
    // other GROUP_*_SECURITY kinds.
    case GroupOnSystemType::GROUP_UNKNOWN:
      return S::DEPROVISIONING_ONLY;
    case GroupOnSystemType::AZURE_ROLE:
    case GroupOnSystemType::ACCOUNT_ONLY:
      return S::PROVISIONING_UNSUPPORTED;
    case GroupOnSystemType::AZURE_DYNAMIC_UNIFIED_GROUP:
    case GroupOnSystemType::AZURE_DYNAMIC_SECURITY_GROUP:
      return S::IGNORED;
    // A newly added kind lands here and counts as fully provisioned, as SCIM does, unless it gets
    // a case above.
    default:
      return S::FULL_PROVISIONING;
  }
}

constexpr std::string_view getResourceKey(GroupOnSystemType type) {
  // Without a default, compilers can warn when a new kind has no key. Kinds may share a key and
  // still differ in support: AZURE_UNIFIED_GROUP is fully provisioned, its dynamic counterpart
  // ignored.
  switch (type) {
    case GroupOnSystemType::POSIX_GROUP:
    case GroupOnSystemType::GROUP_OF_NAMES:
    case GroupOnSystemType::GROUP_OF_UNIQUE_NAMES:
      return "gos.ldap";
    case GroupOnSystemType::GROUP_GLOBAL_SECURITY:
    case GroupOnSystemType::GROUP_LOCAL_SECURITY:
    case GroupOnSystemType::GROUP_UNIVERSAL_SECURITY:
    case GroupOnSystemType::GROUP_UNKNOWN:
      return "gos.ad";
    case GroupOnSystemType::AZURE_ROLE:
      return "gos.azurerole";
    case GroupOnSystemType::AZURE_UNIFIED_GROUP:
    case GroupOnSystemType::AZURE_DYNAMIC_UNIFIED_GROUP:
      return "gos.azureunified";
    case GroupOnSystemType::AZURE_SECURITY_GROUP:
    case GroupOnSystemType::AZURE_DYNAMIC_SECURITY_GROUP:
      return "gos.azuresecurity";
    case GroupOnSystemType::SCIM:
      return "gos.scim";
    case GroupOnSystemType::ACCOUNT_ONLY:
      return "gos.accountonly";
  }
  // Reached only by a value that is none of the listed constants.
  return "";
}

// Not a recursion: the inner call takes a support grade and so picks the overload for grades.
// AZURE_ROLE, for example, becomes PROVISIONING_UNSUPPORTED and gives false.
constexpr bool isProvisioningSupported(GroupOnSystemType type) {
  return isProvisioningSupported(getProvisioningSupport(type));
}
constexpr bool isDeprovisioningSupported(GroupOnSystemType type) {
  return isDeprovisioningSupported(getProvisioningSupport(type));
}
constexpr bool isIgnored(GroupOnSystemType type) { return isIgnored(getProvisioningSupport(type)); }

}  // namespace orvane::servicecontract::model::provisioning
