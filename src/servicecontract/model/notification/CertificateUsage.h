#pragma once
// Where an expiring certificate is used.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::notification {

// clang-format off
#define ORVANE_CONSTANTS_CertificateUsage(E)                                                               \
  E(LDAP_DIRECTORY) E(PROVISIONED_AD) E(PROVISIONED_LDAP) E(WEBHOOK) E(LDAP_CLIENT) E(LDAP_SERVER_SETTING) \
  E(GLOBAL_TRUSTED_CERTIFICATE) E(IDP) E(ORVANE)
// clang-format on
ORVANE_ENUM(CertificateUsage, ORVANE_CONSTANTS_CertificateUsage)

}  // namespace orvane::servicecontract::model::notification
