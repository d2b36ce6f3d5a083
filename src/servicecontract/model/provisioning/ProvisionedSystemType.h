/*
 * Ties each kind of provisioned system to its record and to the features it supports. getTypeId
 * gives the type id at compile time, and getType uses that id as the key for its registry lookup,
 * so each string must match the id its record is registered under. The two support checks depend
 * on the kind alone, not on the settings of a particular system.
 */
#pragma once
// The kind of a provisioned system: the record a system of this kind is, and what such a system supports.
#include <string_view>

#include "norix/marshalling/Enum.h"
#include "norix/marshalling/Record.h"

namespace orvane::servicecontract::model::provisioning {

// A kind added here also needs a case in getTypeId and a decision in both support checks.
#define ORVANE_CONSTANTS_ProvisionedSystemType(E) \
  E(LDAP)                                         \
  E(ACTIVE_DIRECTORY)                             \
  E(AZURE_TENANT)                                 \
  E(SOURCE_LDAP_DIRECTORY)                        \
  E(SOURCE_AZURE_OIDC_DIRECTORY)                  \
  E(SOURCE_AZURE_SYNC_LDAP_DIRECTORY)             \
  E(SCIM)                                         \
  E(INTERNAL_LDAP)                                \
  E(PROVISIONED_NAMESPACE)
ORVANE_ENUM(ProvisionedSystemType, ORVANE_CONSTANTS_ProvisionedSystemType)

// The type id ("$type") of the record that a system of this kind is.
constexpr std::string_view getTypeId(ProvisionedSystemType type) {
  // There is no default label, so compilers that check enum switches can point out a constant
  // without a case.
  switch (type) {
    case ProvisionedSystemType::LDAP:
      return "provisioning.ProvisionedLDAP";
    case ProvisionedSystemType::ACTIVE_DIRECTORY:
      return "provisioning.ProvisionedAD";
    case ProvisionedSystemType::AZURE_TENANT:
      return "provisioning.ProvisionedAzureTenant";
    case ProvisionedSystemType::SOURCE_LDAP_DIRECTORY:
      return "provisioning.ProvisionedLDAPDirectory";
    case ProvisionedSystemType::SOURCE_AZURE_OIDC_DIRECTORY:
      return "provisioning.ProvisionedAzureOIDCDirectory";
    case ProvisionedSystemType::SOURCE_AZURE_SYNC_LDAP_DIRECTORY:
      return "provisioning.ProvisionedAzureSyncLDAPDirectory";
    case ProvisionedSystemType::SCIM:
      return "provisioning.ProvisionedSCIM";
    case ProvisionedSystemType::INTERNAL_LDAP:
      return "provisioning.ProvisionedInternalLDAP";
    case ProvisionedSystemType::PROVISIONED_NAMESPACE:
      return "provisioning.ProvisionedNamespace";
  }
  // Reached only when no case matches, for example for an integer cast to the enum.
  return "";
}

// The record type of the kind, from the contract registry.
const norix::marshalling::TypeInfo* getType(ProvisionedSystemType type);

constexpr bool isServiceAccountsSupported(ProvisionedSystemType type) {
  switch (type) {
    case ProvisionedSystemType::LDAP:
    case ProvisionedSystemType::ACTIVE_DIRECTORY:
    case ProvisionedSystemType::AZURE_TENANT:
    case ProvisionedSystemType::PROVISIONED_NAMESPACE:
      return true;
    // Covers SCIM, INTERNAL_LDAP and the three SOURCE_ kinds; a new kind also counts as
    // unsupported until it is listed above.
    default:
      return false;
  }
}

// Narrower than isServiceAccountsSupported: AZURE_TENANT and PROVISIONED_NAMESPACE pass that check
// but not this one.
constexpr bool isNamespacesSupported(ProvisionedSystemType type) {
  return type == ProvisionedSystemType::LDAP || type == ProvisionedSystemType::ACTIVE_DIRECTORY;
}

}  // namespace orvane::servicecontract::model::provisioning
